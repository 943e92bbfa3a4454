/*
 * Keeps a store and its save file in step, under a lock that admits one running game. Construction
 * takes the lock, loads the file or its backup, and flushes once. Later flushes write just the
 * changed values, and a failed one leaves them marked for the next. Problems the player should
 * know of gather as notices.
 */
#include "host/save_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

SaveFile::SaveFile(const fs::path& file, platform::Store& store)
    : file_(fs::weakly_canonical(fs::absolute(file))), store_(store) {
    std::error_code reportedByFlush;
    fs::create_directories(file_.parent_path(), reportedByFlush);
    if (lock() == Lock::taken) {
        throw std::runtime_error(fmt::format("the game is already running on {}", file_.string()));
    }
    try {
        load();
    } catch (const std::exception& error) {
        // A constructor that throws gets no destructor call, so the lock file is closed by hand.
        close(lockFile_);
        throw std::runtime_error(fmt::format("cannot read the saved game {}: {}", file_.string(), error.what()));
    }
    flush();
}

SaveFile::~SaveFile() {
    // The database closes while the lock is still held, so that another game cannot open the file
    // too early.
    database_.reset();
    if (lockFile_ >= 0) close(lockFile_);
}

SaveFile::Lock SaveFile::lock() {
    // Every write asks again, so a lock file that could not be opened at the start may still be
    // had later.
    if (lockFile_ >= 0) return Lock::held;
    const int file = open(beside(".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return Lock::unavailable;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return Lock::taken;
    }
    lockFile_ = file;
    return Lock::held;
}

void SaveFile::load() {
    store_.deleteAll();
    if (!fs::exists(file_)) {
        // Starting afresh would, one start later, put an empty game in the backup's place.
        if (restoreBackup()) notices_.emplace_back("저장 파일이 없어 백업에서 이어합니다.");
        return;
    }
    try {
        fillStore(database_.emplace(file_).read());
    } catch (const Database::Error& error) {
        // Only damage leads on to the backup. After any other error the file may be sound, so the
        // start fails rather than replacing it.
        if (!error.damaged) throw;
        database_.reset();
        // The file stays where it is until the next write moves it aside.
        damaged_ = true;
        notices_.push_back(fmt::format("저장 파일이 손상되어 {}.\n손상된 파일은 지우지 않고 따로 보관합니다.",
                                       restoreBackup() ? "백업에서 이어합니다" : "새 게임으로 시작합니다"));
        return;
    }
    store_.markSaved();
    try {
        // The backup is renewed only after a complete read, so a damaged file cannot overwrite it.
        database_->copyTo(beside(".bak"));
    } catch (const std::exception&) {
        // The older backup stays; a folder that takes no writes is reported by the first flush that fails.
    }
}

bool SaveFile::restoreBackup() {
    if (!fs::exists(beside(".bak"))) return false;
    try {
        fillStore(Database(beside(".bak")).read());
        return true;
    } catch (const Database::Error& error) {
        if (!error.damaged) throw;
    }
    std::error_code readOnly;
    // Moved away so that a later backup does not overwrite it; if that fails, the game goes on
    // regardless.
    fs::rename(beside(".bak"), freeName(".bak.damaged"), readOnly);
    return false;
}

fs::path SaveFile::freeName(const std::string& ending) const {
    for (int number = 1;; ++number) {
        fs::path name = beside(fmt::format("{}-{}", ending, number));
        if (!fs::exists(name)) return name;
    }
}

void SaveFile::setAside() {
    const fs::path aside = freeName(".damaged");
    // SQLite finds a journal by its file's name. Left behind, it would be taken for the new
    // file's, so it moves along under the matching name.
    if (fs::exists(beside("-journal"))) fs::rename(beside("-journal"), fs::path(aside) += "-journal");
    fs::rename(file_, aside);
    damaged_ = false;
}

bool SaveFile::flush() {
    try {
        write();
        // Reached only if the write succeeded; otherwise the values stay unsaved and are tried
        // again.
        store_.markSaved();
        failing_ = false;
    } catch (const std::exception& error) {
        // One notice for each run of failures: the flag is cleared by the next success.
        if (!std::exchange(failing_, true)) {
            notices_.push_back(fmt::format(
                "게임을 저장하지 못했습니다. 저장 공간과 폴더 권한을 확인해주세요. 저장은 계속 다시 시도합니다.\n({})",
                error.what()));
        }
    }
    return !failing_;
}

void SaveFile::write() {
    if (lock() != Lock::held) throw std::runtime_error("the folder cannot be written to");
    if (database_) {
        const Database::Rows changes = rowsOf(true);
        if (changes.empty()) return;
        if (failing_) database_ = Database(file_);  // a file that was read-only stays so for its connection
        return database_->write(changes);
    }
    if (damaged_) setAside();
    // With no database open and any damaged file moved away, a file found here came from elsewhere
    // and must not be replaced.
    if (fs::exists(file_)) throw std::runtime_error("another saved game has taken the file's place");
    Database::create(file_, rowsOf(false));
    database_.emplace(file_);
}

void SaveFile::fillStore(const Database::Rows& rows) {
    for (const auto& [key, value] : rows) store_.slot(key).set(value);
}

Database::Rows SaveFile::rowsOf(bool onlyUnsaved) const {
    Database::Rows rows;
    for (const auto& [key, slot] : store_.slots()) {
        // Among changes an absent value counts, as it deletes its key; a new file has nothing to
        // delete.
        if (onlyUnsaved ? slot.unsaved() : !std::holds_alternative<platform::Store::Absent>(slot.value()))
            rows[key] = slot.value();
    }
    return rows;
}

}  // namespace host
