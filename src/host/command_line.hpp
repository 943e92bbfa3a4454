#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

namespace host {

/// Reads the options, then runs a program's body and gives its exit status. Whatever goes wrong is told in one line.
inline int runProgram(CLI::App& command, int argc, char** argv, const std::function<bool()>& body) {
    try {
        command.parse(argc, argv);
        return body() ? 0 : 1;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << command.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace host
