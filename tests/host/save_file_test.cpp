/*
 * Puts a save file through restarts, kills, damage, a second copy, a read-only folder and a full
 * disk. A SaveFile loads the file into a Store when it is constructed, and flush writes the
 * changes back; problems are collected as notices, which the tests take and count. Each test works
 * in a temporary folder of its own. Checks that need a kill, lower rights or a size limit run in a
 * forked process, and the parent then reads the file to see what survived.
 */
#include "host/save_file.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/random.hpp"

namespace {

namespace fs = std::filesystem;
using host::SaveFile;
using platform::Store;

class SaveFiles : public testing::Test {
protected:
    SaveFiles() { fs::permissions(folder, fs::perms::all); }
    ~SaveFiles() override {
        // A folder without write permission would not let its files be deleted.
        fs::permissions(folder, fs::perms::all);
        fs::remove_all(folder);
    }

    /// Plays once, leaving that much gold.
    void playWith(const std::string& gold) {
        Store played;
        SaveFile save(file, played);
        played.setString("Gold", gold);
        // Brings the file above 16,000 bytes, so that cutting it in half or limiting files to 2000
        // bytes really bites.
        for (int key = 0; key < 400; ++key) played.setString("filler" + std::to_string(key), std::string(40, 'x'));
        ASSERT_TRUE(save.flush());
    }
    std::string savedGold() {
        Store loaded;
        const SaveFile save(file, loaded);
        return loaded.getString("Gold");
    }
    static std::string bytesOf(const fs::path& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }
    /// Runs checks in a process of their own, whose limits and rights may be changed.
    static void inChild(const std::function<void()>& checks) {
        const pid_t child = fork();
        if (child == 0) {
            checks();
            // Passes the result on as the exit code, since failures recorded in the child are not
            // seen by the parent. _exit skips the fixture's destructor, which would delete the
            // folder the parent still uses.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    // mkdtemp replaces the X letters in this very string, so it must be declared before the
    // folder, and the folder before the file.
    std::string pattern = (fs::temp_directory_path() / "bladeling-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    fs::path file = folder / "save.db";
    Store store;
};

TEST_F(SaveFiles, KeepsEachKindAndForgetsDeletedKeys) {
    {
        SaveFile save(file, store);
        store.setInt("칼", -5);
        store.setFloat("치명타", 0.1F);
        // The leading zero would be lost if the text were stored as a number.
        store.setString("Gold", "010");
        store.setInt("gone", 1);
        // Writes the key first, so that the second flush has to remove it from the file.
        save.flush();
        store.deleteKey("gone");
        save.flush();
        EXPECT_TRUE(save.takeNotices().empty());
    }
    Store loaded;
    const SaveFile save(file, loaded);
    EXPECT_EQ(loaded.getInt("칼"), -5);
    EXPECT_EQ(loaded.getFloat("치명타"), 0.1F);
    EXPECT_EQ(loaded.getString("Gold"), "010");
    EXPECT_FALSE(loaded.hasKey("gone"));
}

TEST_F(SaveFiles, AValueTheGameCannotHoldStaysInTheFile) {
    playWith("1");
    // Works on the file without SaveFile and returns how many rows the statement changed, so
    // deleting a row also proves that it was there.
    const auto sql = [this](const char* statement) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_exec(connection, statement, nullptr, nullptr, nullptr);
        const int changes = sqlite3_changes(connection);
        sqlite3_close(connection);
        return changes;
    };
    // Too large for a 32-bit int, whose limit is 2,147,483,647. Reading it must give the default,
    // 3, and saving must not remove it.
    sql("INSERT INTO prefs VALUES ('wide', 99999999999)");
    playWith("2");
    {
        const SaveFile save(file, store);
        EXPECT_EQ(store.getInt("wide", 3), 3);
    }
    EXPECT_EQ(sql("DELETE FROM prefs WHERE value = 99999999999"), 1);
    // The backup is a copy of the file as it was, the same value included.
    file += ".bak";
    EXPECT_EQ(sql("DELETE FROM prefs WHERE value = 99999999999"), 1);
}

TEST_F(SaveFiles, AKillAtAnyMomentLeavesTheSumIntact) {
    constexpr int kSum = 1'000'000;
    platform::Random random(7);
    int moved = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            SaveFile save(file, store);
            while (true) {
                // Moves one unit from a to z per flush. After five flushes a is 999,995 and z is
                // 5; a flush that was half written would make the sum differ by one.
                store.setInt("a", store.getInt("a", kSum) - 1);
                store.setInt("z", store.getInt("z") + 1);
                save.flush();
            }
        }
        // Up to 60 ms, so the kill can hit the opening, a write or the time between.
        usleep(random.between(0, 60'000));
        kill(child, SIGKILL);
        // The child must be gone before the file is opened here, because a second copy is refused
        // while the first is open.
        waitpid(child, nullptr, 0);

        Store loaded;
        SaveFile save(file, loaded);
        ASSERT_TRUE(save.takeNotices().empty());
        ASSERT_EQ(loaded.getInt("a", kSum) + loaded.getInt("z"), kSum);
        // The count may stand still in a round but not fall, or work saved in an earlier round
        // would be lost.
        ASSERT_GE(loaded.getInt("z"), moved);
        moved = loaded.getInt("z");
    }
    // If no unit ever moved, the sum would have held without a single save.
    EXPECT_GT(moved, 0);
}

TEST_F(SaveFiles, ADamagedFileIsSetAsideAndTheGameGoesOnFromTheBackup) {
    playWith("111");
    playWith("222");  // starting this one backed up the first
    const std::string whole = bytesOf(file);
    // An empty file, one cut in half, one that lacks its last 10 bytes, and 9000 bytes of one
    // repeated character.
    const std::string damages[]{"", whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 10),
                                std::string(9000, '\x5A')};
    for (int number = 0; const std::string& damaged : damages) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the file is opened.
        std::ofstream(file) << damaged;
        {
            SaveFile save(file, store);
            EXPECT_EQ(store.getString("Gold"), "111");
            const auto notices = save.takeNotices();
            ASSERT_EQ(notices.size(), 1);
            EXPECT_NE(notices[0].find("백업에서"), std::string::npos);
        }
        // The number grows with each round, so a file set aside earlier is not overwritten.
        EXPECT_EQ(bytesOf(folder / ("save.db.damaged-" + std::to_string(++number))), damaged);
        EXPECT_EQ(savedGold(), "111");
    }
}

TEST_F(SaveFiles, WithoutASoundBackupTheGameStartsAfreshAndKeepsBothFiles) {
    std::ofstream(file) << "this is no database, whatever its name";
    std::ofstream(folder / "save.db.bak") << "nor is this";
    SaveFile save(file, store);
    EXPECT_NE(save.takeNotices().at(0).find("새 게임"), std::string::npos);
    EXPECT_TRUE(save.flush());
    EXPECT_EQ(bytesOf(folder / "save.db.damaged-1"), "this is no database, whatever its name");
    EXPECT_EQ(bytesOf(folder / "save.db.bak.damaged-1"), "nor is this");
}

TEST_F(SaveFiles, ASecondCopyIsRefusedAndTouchesNothing) {
    playWith("111");
    const SaveFile first(file, store);
    const std::string before = bytesOf(file);
    // With the backup gone, a refused opening that still made one would be noticed.
    fs::remove(folder / "save.db.bak");
    Store other;
    EXPECT_THROW(SaveFile(file, other), std::runtime_error);
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_FALSE(fs::exists(folder / "save.db.bak"));
}

TEST_F(SaveFiles, AReadOnlyFolderIsReportedOnceAndTriedAgain) {
    inChild([this] {
        constexpr uid_t kNobody = 65534;  // root may write anywhere
        // Root ignores the permissions set below, so the child becomes another user. The folder
        // must change owner first, while the child still has the right to do that.
        ASSERT_TRUE(geteuid() != 0 || (chown(folder.c_str(), kNobody, kNobody) == 0 && setuid(kNobody) == 0));
        playWith("111");
        // Files can still be opened and read, but none can be created in the folder.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        SaveFile save(file, store);
        EXPECT_EQ(store.getString("Gold"), "111");
        store.setString("Gold", "222");
        EXPECT_FALSE(save.flush());
        EXPECT_FALSE(save.flush());
        EXPECT_EQ(save.takeNotices().size(), 1);
        fs::permissions(folder, fs::perms::all);
        // The change was kept through both failed attempts and needs no second setString.
        EXPECT_TRUE(save.flush());
    });
    EXPECT_EQ(savedGold(), "222");
}

TEST_F(SaveFiles, AFullDiskKeepsTheFileAndTheChangesUntilThereIsRoom) {
    playWith("111");
    // The second play makes the backup that is compared below.
    playWith("111");
    inChild([this] {
        const auto allowFilesOf = [](rlim_t bytes) {
            // Lowers just the soft limit; the hard one stays unlimited, so the limit can be lifted
            // again later.
            const rlimit limit{bytes, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        // By default this signal ends the process. When it is ignored, a write beyond the limit
        // fails with an error that can be handled.
        std::signal(SIGXFSZ, SIG_IGN);
        const std::string before = bytesOf(file);
        const std::string backup = bytesOf(folder / "save.db.bak");
        allowFilesOf(2000);
        SaveFile save(file, store);
        store.setString("Gold", "222");
        EXPECT_FALSE(save.flush());
        EXPECT_FALSE(save.flush());
        EXPECT_EQ(save.takeNotices().size(), 1);
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(bytesOf(folder / "save.db.bak"), backup);
        // A backup that could not be finished leaves no partial copy behind.
        EXPECT_FALSE(fs::exists(folder / "save.db.bak.new"));
        allowFilesOf(RLIM_INFINITY);
        EXPECT_TRUE(save.flush());
    });
    EXPECT_EQ(savedGold(), "222");
}

}  // namespace
