#include <CLI/CLI.hpp>
#include <iostream>

#include "host/game_loop.hpp"
#include "hub/settings.hpp"

namespace {

int run(int argc, char** argv) {
    host::Options options;
    CLI::App command("Bladeling (꼬마 칼잡이), an idle action RPG", "bladeling");
    command.add_option("--save", options.saveFile, "Keep the game in this file")->type_name("FILE");
    command.add_flag("--developer", options.developer, "Offer the developer's scenes and controls");
    command.set_version_flag("--version", "bladeling " + std::string(hub::settings::version));
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return command.exit(request);
    }
    if (!host::runGame(options)) throw std::runtime_error("the latest progress could not be saved");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bladeling: " << error.what() << '\n';
        return 1;
    }
}
