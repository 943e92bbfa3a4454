/*
 * Plays one game from the given seed and exits with 1 if it fails. Failures travel as exceptions:
 * run adds the game time and the scene, and main prints the reason.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bot/plan.hpp"

namespace {

int run(int argc, char** argv) {
    std::uint64_t seed = 1;
    double hours = 200;
    CLI::App command("Wins a fresh game by taps alone, and prints the game time of each milestone", "bot");
    command.add_option("--seed", seed, "Seed of the game's luck");
    command.add_option("--hours", hours, "Game time within which it must win")->capture_default_str();
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A call for help arrives as an exception too and ends here with its own exit code; real
        // parse errors go on to main.
        return command.exit(request);
    }

    bot::Bot bot(seed, hours, bot::milestones());
    try {
        bot::playToTheEnd(bot);
        if (!bot.reachedEverything()) throw std::runtime_error("a milestone was left out");
    } catch (const std::exception&) {
        bot.report(fmt::format("gave up in scene \"{}\"", bot.sceneName()));
        throw;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bot: " << error.what() << '\n';
        return 1;
    }
}
