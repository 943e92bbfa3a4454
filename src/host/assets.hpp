#pragma once

#include <filesystem>
#include <string_view>

namespace host {

/// The folder that holds art/ and sounds/: beside an installed program, else the source tree's.
const std::filesystem::path& assetFolder();

/// The file of a sprite such as "icons/gold". Throws, naming the file, if it is missing.
std::filesystem::path artFile(std::string_view sprite);
/// The same for a clip such as "sounds/hit".
std::filesystem::path soundFile(std::string_view clip);
/// The game's typeface. Throws if it is not installed.
std::filesystem::path fontFile();

}  // namespace host
