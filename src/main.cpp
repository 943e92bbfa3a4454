/*
 * Declares the command line and hands it to runProgram together with the action that plays the
 * game.
 */
#include "host/command_line.hpp"
#include "host/game_loop.hpp"
#include "hub/settings.hpp"

int main(int argc, char** argv) {
    host::Options options;
    CLI::App command("Bladeling (꼬마 칼잡이), an idle action RPG", "bladeling");
    command.add_option("--save", options.saveFile, "Keep the game in this file")->type_name("FILE");
    command.add_flag("--developer", options.developer, "Offer the developer's scenes and controls");
    command.set_version_flag("--version", "bladeling " + std::string(hub::settings::version));
    // Captured by reference because the options get their values when the command line is parsed,
    // after this lambda is made.
    return host::runProgram(command, argc, argv, [&options] {
        if (!host::runGame(options)) throw std::runtime_error("the latest progress could not be saved");
        return true;
    });
}
