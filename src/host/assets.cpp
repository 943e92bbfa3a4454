/*
 * Turns the names of pictures and sounds, and the configured typeface, into paths of files found
 * on disk, and throws where there is no such file.
 */
#include "host/assets.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path existing(fs::path file, std::string_view what) {
    if (!fs::is_regular_file(file)) throw std::runtime_error(fmt::format("missing {}: {}", what, file.string()));
    return file;
}

fs::path locateAssets() {
    // With an error code these calls answer a failure with an empty path or false instead of
    // throwing, so the choice can fall to the source folder.
    std::error_code unknown;
    const fs::path installed = fs::read_symlink("/proc/self/exe", unknown).parent_path() / BLADELING_INSTALLED_ASSETS;
    return fs::is_directory(installed, unknown) ? installed.lexically_normal() : fs::path(BLADELING_SOURCE_ASSETS);
}

}  // namespace

const fs::path& assetFolder() {
    // Located once, on the first call; later calls return the same path.
    static const fs::path folder = locateAssets();
    return folder;
}

fs::path artFile(std::string_view sprite) {
    return existing(assetFolder() / "art" / fmt::format("{}.svg", sprite), "picture");
}

fs::path soundFile(std::string_view clip) {
    return existing(assetFolder() / fmt::format("{}.wav", clip), "sound");
}

fs::path fontFile() {
    return existing(BLADELING_FONT, "font (Debian package fonts-nanum)");
}

}  // namespace host
