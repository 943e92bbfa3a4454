#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/database.hpp"

namespace host {

/// Keeps the store in a file. Changes go out together, so a kill never leaves half a purchase, and no file that
/// holds a game is ever deleted or written over.
class SaveFile {
public:
    /// Fills the store from the file, or from its backup if it is damaged. Throws if another copy of the game has the
    /// file, or if it is there but cannot be read.
    SaveFile(const std::filesystem::path& file, platform::Store& store);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Writes what has changed. On failure the changes stay in the store for the next try.
    bool flush();

    /// What the player has not been told yet.
    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }

private:
    enum class Lock { held, taken, unavailable };

    Lock lock();
    void load();
    bool restoreBackup();
    std::filesystem::path freeName(const std::string& ending) const;
    void setAside();
    void write();
    void fillStore(const Database::Rows& rows);
    Database::Rows rowsOf(bool onlyUnsaved) const;
    std::filesystem::path beside(const std::string& ending) const { return std::filesystem::path(file_) += ending; }

    std::filesystem::path file_;
    platform::Store& store_;
    std::optional<Database> database_;
    std::vector<std::string> notices_;
    int lockFile_ = -1;
    bool damaged_ = false;  // and still under its own name
    bool failing_ = false;
};

}  // namespace host
