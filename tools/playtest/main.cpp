/*
 * Runs playtest commands from a script or standard input and prints a JSON answer for each. An
 * optional save file is attached to the store, a single Player takes the commands in turn, and the
 * save is flushed after each. The result handed back tells whether the commands and the flushes
 * all succeeded.
 */
#include <fstream>
#include <iostream>

#include "host/command_line.hpp"
#include "host/save_file.hpp"
#include "platform/text.hpp"
#include "playtest/commands.hpp"

namespace {

struct Options {
    std::string saveFile, script;
    std::uint64_t seed = 1;
    bool developer = false;
};

/// False if anything failed. A script stops at its first failure; standard input goes on.
bool play(const Options& options, std::istream& lines) {
    std::optional<host::SaveFile> save;
    // Attached before the Player is made, because the Player's constructor already starts the
    // game.
    if (!options.saveFile.empty()) save.emplace(options.saveFile, platform::store());
    player::Player player(options.seed, options.developer);
    player.application.echoes = true;
    const auto keep = [&save] {
        if (!save) return true;
        const bool saved = save->flush();
        for (const std::string& notice : save->takeNotices()) std::cerr << notice << '\n';
        return saved;
    };

    bool passed = keep();
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Blank lines and comments still count in the number, so an error names the true line of
        // the script.
        if (platform::trimmed(line).empty() || platform::trimmed(line).starts_with('#')) continue;
        const auto [json, error] = playtest::answer(player, line);
        // keep comes first, so the save is flushed even after a failed command.
        passed &= keep() && error.empty();
        // endl flushes, so a program reading through a pipe gets each answer at once.
        std::cout << json << std::endl;
        if (error.empty() || options.script.empty()) continue;
        std::cerr << options.script << ':' << number << ": " << error << '\n';
        break;
    }
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays the game without a display: one command a line, one line of JSON for each", "playtest");
    command.add_option("--save", options.saveFile, "Play on this save file instead of a fresh game in memory");
    command.add_option("--seed", options.seed, "Seed of the random numbers");
    command.add_flag("--developer", options.developer, "Offer the developer's scenes and controls");
    command.add_option("SCRIPT", options.script, "Read this file instead of standard input")->check(CLI::ExistingFile);
    return host::runProgram(command, argc, argv, [&options] {
        std::ifstream script(options.script);
        return play(options, options.script.empty() ? std::cin : script);
    });
}
