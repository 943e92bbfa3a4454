#pragma once

#include <filesystem>

namespace host {

struct Options {
    std::filesystem::path saveFile;  ///< empty: save.db in the user's preference folder
    bool developer = false;
};

/// Runs the game in its window until the player leaves. False if the last changes could not be saved.
bool runGame(const Options& options);

}  // namespace host
