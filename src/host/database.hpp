#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/store.hpp"

struct sqlite3;

namespace host {

/// One connection to a save file. Whatever fails throws.
class Database {
public:
    using Rows = std::map<std::string, platform::Store::Value>;

    struct Error : std::runtime_error {
        Error(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
        bool damaged;  ///< the file is there and can be read, but is no sound save file
    };

    explicit Database(const std::filesystem::path& file);
    /// Writes a new file with these rows. It takes the place of any other only once it is whole.
    static void create(const std::filesystem::path& file, const Rows& rows);

    /// Checks the file and reads all of it.
    Rows read();
    /// In one transaction; an absent value deletes its key.
    void write(const Rows& rows);
    /// Copies the file whole, values the game cannot hold included, once the copy is complete.
    void copyTo(const std::filesystem::path& file);

private:
    Database(const std::filesystem::path& file, int flags);
    void run(const char* sql);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace host
