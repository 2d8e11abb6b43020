/*
 * Checks that a key-value settings store keeps its typed entries, in memory or in an SQLite file,
 * and that a player's file survives when something goes wrong. The typed rules run once for each
 * kind of store; the later tests cover reopening, flushing, a process killed while writing,
 * unusable files and passing trouble. A typical file test prepares a path in a new temporary
 * directory, opens the store while a LogCapture listens, then compares entries, files on disk and
 * log lines. A file store holds its database exclusively, so one store must be destroyed or
 * replaced before another can use the same path.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FaultyVfs.h"
#include "TempDirectory.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using test::FaultyVfs;
using test::TempDirectory;

// Binary mode keeps the bytes unaltered for comparison. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    // Directory order is unspecified, so a caller that expects several paths has to sort them. The
    // rfind from position 0 matches at the start of the name only.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    return found;
}

// "settings.db.corrupt-YYYYMMDD-HHMMSS"
bool IsCorruptCopyName(const std::string& name) {
    const std::string prefix = "settings.db.corrupt-";
    // The 15 characters are eight digits, a hyphen and six digits. A name with anything after
    // them, such as "-wal", fails on its length.
    if (name.size() != prefix.size() + 15 || name.rfind(prefix, 0) != 0) return false;
    for (size_t i = 0; i < 15; ++i) {
        char c = name[prefix.size() + i];
        // Index 8 is the hyphen between the two digit groups. Digits are checked as characters
        // only, so a month of 99 would pass.
        if (i == 8 ? c != '-' : (c < '0' || c > '9')) return false;
    }
    return true;
}

int CountLevel(const LogCapture& log, LogLevel level) {
    int n = 0;
    for (const auto& line : log.Lines())
        if (line.first == level) ++n;
    return n;
}

// The typed rules hold the same way in memory and on disk.
class SettingsStoreTypes : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter picks the store: true gives a file, false gives memory.
    SettingsStore MakeStore() {
        return GetParam() ? SettingsStore::Open(dir_ / "settings.db") : SettingsStore::OpenInMemory();
    }
    // As a fixture member it outlives the store a test body makes, so the database is closed
    // before the directory object goes. Each test gets its own fixture and so its own directory.
    TempDirectory dir_;
};

TEST_P(SettingsStoreTypes, AbsentKeysGiveZeroOrTheDefault) {
    SettingsStore store = MakeStore();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.0f);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetString("name", "Player"), "Player");
    EXPECT_FALSE(store.HasKey("coins")) << "reads must not create entries";
}

TEST_P(SettingsStoreTypes, ValuesComeBackExactly) {
    SettingsStore store = MakeStore();
    // The fallback 42 used below is not in this list, so a read that fell back cannot pass for a
    // stored value.
    const int ints[] = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int value : ints) {
        store.SetInt("i", value);
        EXPECT_EQ(store.GetInt("i", 42), value);
    }
    // These cover a fraction with no exact binary form, the largest finite float, the smallest
    // positive one and infinity.
    const float floats[] = {0.1f, -0.0f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity(), 1.0f};
    for (float value : floats) {
        store.SetFloat("f", value);
        float back = store.GetFloat("f", 42.0f);
        EXPECT_EQ(back, value);
        // -0.0f == 0.0f is true, so the comparison above would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    // The length 10 is needed because building from the bare literal would stop at the NUL, after
    // "nul". The long string exceeds a 4096-byte database page.
    const std::string strings[] = {"", "plain", std::string("nul\0inside", 10), "ünïcödé 🎮 キー",
                                   std::string(5000, 'x')};
    for (const std::string& value : strings) {
        store.SetString("s", value);
        // The default is not in the list, so the empty string must come back as a stored value.
        EXPECT_EQ(store.GetString("s", "default"), value);
    }
    EXPECT_TRUE(store.HasKey("s")) << "an empty string is a value, not an absent key";
}

TEST_P(SettingsStoreTypes, WrongTypeGetGivesTheDefaultAndKeepsTheEntry) {
    SettingsStore store = MakeStore();
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "12");

    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("string", -1), -1) << "strings are not parsed as numbers";
    EXPECT_EQ(store.GetFloat("string"), 0.0f);

    // Reading the entries again with their own types shows that the mismatched gets neither
    // converted nor removed them.
    EXPECT_EQ(store.GetInt("int"), 5);
    EXPECT_EQ(store.GetFloat("float"), 2.5f);
    EXPECT_EQ(store.GetString("string"), "12");
}

TEST_P(SettingsStoreTypes, SetReplacesTheEntryAndItsType) {
    SettingsStore store = MakeStore();
    // A key has one entry with one type. Each Set below must make the previous type unreadable, in
    // all three directions: int to string, string to float and float to int.
    store.SetInt("key", 3);
    store.SetString("key", "three");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "three");
    store.SetFloat("key", 3.0f);
    EXPECT_EQ(store.GetString("key", "gone"), "gone");
    EXPECT_EQ(store.GetInt("key", -1), -1) << "a float that happens to be whole is still a float";
    EXPECT_EQ(store.GetFloat("key"), 3.0f);
    store.SetInt("key", 4);
    EXPECT_EQ(store.GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("key"), 4);
}

TEST_P(SettingsStoreTypes, DeleteKeyAndDeleteAll) {
    SettingsStore store = MakeStore();
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the other entries alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_EQ(store.GetString("b"), "two");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("a", 2);
    EXPECT_EQ(store.GetInt("a"), 2) << "the store stays usable after DeleteAll";
}

TEST_P(SettingsStoreTypes, NanIsRefusedWithAWarning) {
    SettingsStore store = MakeStore();
    store.SetFloat("speed", 1.5f);
    // Capturing starts after the valid write, so the single warning counted below belongs to the
    // NaN. SQLite stores a NaN as NULL, so it could not come back as a float.
    LogCapture log;
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("speed"));
}

TEST_P(SettingsStoreTypes, KeysAreStoredVerbatim) {
    // Each would break a store that pastes keys into SQL text, or one that trims or folds them.
    const std::vector<std::string> keys = {"it's",
                                           "\"double\"",
                                           "a'; DROP TABLE settings; --",
                                           "semi;colon",
                                           "100%_like",
                                           "Case",
                                           "case",
                                           " spaced ",
                                           "",
                                           "ключ/🎮",
                                           std::string("nul\0key", 7),
                                           std::string("nul\0kez", 7)};
    SettingsStore store = MakeStore();
    // All keys are written before the first is read. If two were folded into one, such as "Case"
    // and "case", the later value would replace the earlier and the comparison would show it. The
    // last two keys differ only after the NUL.
    for (size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], "value of " + keys[i]);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(store.HasKey(keys[i])) << i;
        EXPECT_EQ(store.GetString(keys[i]), "value of " + keys[i]) << i;
    }
    EXPECT_FALSE(store.HasKey("nul")) << "a key is not cut at an embedded NUL";
    // This would be true if "it's" had been cut at its quote.
    EXPECT_FALSE(store.HasKey("it"));
    // Deletion must match case exactly too, so "Case" has to remain.
    store.DeleteKey("case");
    EXPECT_TRUE(store.HasKey("Case"));
}

// Bool() supplies false and true, so each typed test runs twice, with InMemory or File at the end
// of its name.
INSTANTIATE_TEST_SUITE_P(InMemoryAndFile, SettingsStoreTypes, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "File" : "InMemory"; });

TEST(SettingsStorePersistence, ValuesSurviveReopen) {
    TempDirectory dir;
    std::string path = dir / "nested/folders/settings.db";
    {
        // The inner scope closes this store, which frees the file for the second Open below.
        SettingsStore store = SettingsStore::Open(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Path(), path);
        store.SetInt("coins", 1250);
        store.SetFloat("volume", 0.8f);
        store.SetString("weapon", "Spear");
        store.SetInt("removed", 1);
        store.DeleteKey("removed");
    }
    EXPECT_TRUE(fs::exists(path)) << "parent folders are created";
    LogCapture log;
    SettingsStore store = SettingsStore::Open(path);
    // An ordinary reopen is silent, which lets the recovery tests treat a log line as a sign of
    // trouble.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.GetInt("coins"), 1250);
    EXPECT_EQ(store.GetFloat("volume"), 0.8f);
    EXPECT_EQ(store.GetString("weapon"), "Spear");
    EXPECT_FALSE(store.HasKey("removed"));
    // The second store is still open here, so this holds for a store in use and not just after
    // closing.
    EXPECT_FALSE(fs::exists(path + "-shm")) << "opening leaves no stray index file";
}

TEST(SettingsStorePersistence, FlushCheckpointsTheLogIntoTheDatabaseFile) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    SettingsStore store = SettingsStore::Open(path);
    for (int i = 0; i < 100; ++i) store.SetInt("k" + std::to_string(i), i);
    // New writes sit in the write-ahead log first. Without this check the size of 0 after Flush
    // could simply mean that the log was never used.
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
    store.Flush();
    // Flush empties the log file but leaves it in place; file_size would throw if it were gone.
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
    // A copy of the database file alone now holds everything.
    fs::copy_file(path, dir / "copy.db");
    SettingsStore copy = SettingsStore::Open(dir / "copy.db");
    EXPECT_EQ(copy.GetInt("k99"), 99);
}

TEST(SettingsStorePersistence, StoresCanBeMovedAndMovedInto) {
    TempDirectory dir;
    SettingsStore store = SettingsStore::OpenInMemory();
    store.SetInt("memory", 1);
    // Move assignment drops the in-memory store with its entries; they are not carried into the
    // file.
    store = SettingsStore::Open(dir / "settings.db");
    store.SetInt("file", 2);
    // The open database passes to the new object, and store is not used again.
    SettingsStore moved = std::move(store);
    EXPECT_EQ(moved.GetInt("file"), 2);
    EXPECT_FALSE(moved.HasKey("memory"));
}

// The child process writes, tells the parent, and is killed with SIGKILL: no destructor, no close.
TEST(SettingsStoreDurability, EveryAcknowledgedWriteSurvivesSigkill) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    // acks[0] is the read end and acks[1] the write end. The child sends the number of each
    // finished write through it.
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    // The fork comes before any store is opened, because an SQLite connection must not be carried
    // across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With its own read end closed, the child's write fails once the parent is gone, and the
        // endless loop stops.
        close(acks[0]);
        SettingsStore store = SettingsStore::Open(path);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Kid");
        for (int i = 1;; ++i) {
            // SetInt must return before the number is sent. That order makes each number a
            // promise: if the parent has read i, the store has accepted i.
            store.SetInt("counter", i);
            // _exit ends the child at once, without running destructors or the rest of the test
            // program.
            if (write(acks[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
        }
    }
    // The parent must give up its write end too, or the draining loop below would never see the
    // end of the pipe and would wait forever.
    close(acks[1]);
    int acked = 0;
    // Kill it mid-stream, once it has confirmed a good number of writes.
    while (acked < 300) ASSERT_EQ(read(acks[0], &acked, sizeof acked), static_cast<ssize_t>(sizeof acked));
    kill(child, SIGKILL);
    // The child may have confirmed more writes before it died. Reading until the pipe ends makes
    // acked the last confirmed number.
    for (int more; read(acks[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more);) acked = more;
    close(acks[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended some other way";
    EXPECT_TRUE(fs::exists(path + "-wal")) << "a killed process leaves its write-ahead log behind";

    LogCapture log;
    SettingsStore store = SettingsStore::Open(path);
    EXPECT_TRUE(log.Lines().empty()) << "the database is intact after the kill";
    int counter = store.GetInt("counter");
    // If 812 was the last number received, the child may have died just before SetInt(813) took
    // effect or just after it, before sending. So 812 and 813 are both right, and 811 would be a
    // lost write.
    EXPECT_GE(counter, acked);
    EXPECT_LE(counter, acked + 1) << "at most the write in flight when killed may have landed too";
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Kid");
}

// One way to make a database unusable. apply gets a path where nothing exists yet and must leave a
// closed file there.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

// 400 values of 200 bytes make 80,000 bytes, about twenty pages of 4096, so cutting the file in
// half or overwriting its third page hits real content. The store closes on return, leaving the
// file free to be damaged.
void WriteRealStore(const std::string& path) {
    SettingsStore store = SettingsStore::Open(path);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A small generator with a fixed seed gives the same noise on every run, so a failure can be
// repeated. The top byte of the state is used because the low bits of such a generator repeat
// quickly.
std::string NoiseBytes(size_t count) {
    std::string bytes(count, '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

void OverwriteAt(const std::string& path, std::streamoff offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the rest of the file; writing alone would empty
    // it first.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << bytes;
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"random bytes", [](const std::string& path) { WriteBytes(path, NoiseBytes(8192)); }},
        {"zero-length file", [](const std::string& path) { WriteBytes(path, ""); }},
        {"truncated database",
         [](const std::string& path) {
             WriteRealStore(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"damaged page",
         [](const std::string& path) {
             WriteRealStore(path);
             // Offset 8192 is the start of the third page. The header and the first two pages stay
             // valid, so the damage lies deeper in the file.
             OverwriteAt(path, 2 * 4096, NoiseBytes(4096));
         }},
        {"damaged header",
         [](const std::string& path) {
             WriteRealStore(path);
             // An SQLite file begins with a 100-byte header, so only that is overwritten and the
             // pages' content stays.
             OverwriteAt(path, 0, NoiseBytes(100));
         }},
        {"database of another program",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // This is a sound SQLite file with a table of the expected name but other columns, so
             // only a check of the table's layout can tell that it is not a settings store.
             sqlite3_exec(db, "CREATE TABLE settings (name TEXT, x REAL, y REAL)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    return damages;
}

TEST(SettingsStoreRecovery, AnUnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        TempDirectory dir;
        std::string path = dir / "settings.db";
        damage.apply(path);
        // The bytes are read before Open, which moves the file away and puts a new database at the
        // path.
        std::string damagedBytes = ReadFile(path);

        LogCapture log;
        SettingsStore store = SettingsStore::Open(path);
        std::vector<std::string> aside = FilesStartingWith(dir.Path(), "settings.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure output.
        EXPECT_TRUE(ReadFile(aside[0]) == damagedBytes) << "the damaged file is kept unchanged for inspection";
        EXPECT_TRUE(IsCorruptCopyName(fs::path(aside[0]).filename().string())) << aside[0];

        ASSERT_EQ(log.Lines().size(), 1u);
        const auto& [level, line] = log.Lines()[0];
        EXPECT_EQ(level, LogLevel::Warning);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line in the log";
        // The space matters: the moved copy's name begins with the same path, so the path alone
        // would also match there.
        EXPECT_NE(line.find(path + " "), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0]), std::string::npos) << line;
        EXPECT_NE(line.find("default settings"), std::string::npos) << line;

        EXPECT_TRUE(store.IsPersistent());
        // Three of the damages start from a store that held key1. Entries that might still be
        // readable in the damaged file are not carried over.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("fresh", 1);
        store = SettingsStore::OpenInMemory(); // releases the file, which has one owner at a time
        SettingsStore reopened = SettingsStore::Open(path);
        EXPECT_EQ(reopened.GetInt("fresh"), 1) << "the fresh store is a working file store";
        EXPECT_EQ(log.Lines().size(), 1u) << "reopening the fresh store is silent";
    }
}

TEST(SettingsStoreRecovery, CompanionFilesMoveAsideWithTheDatabase) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    WriteBytes(path, NoiseBytes(4096));
    WriteBytes(path + "-wal", "stale log");
    WriteBytes(path + "-shm", "stale index");
    LogCapture log;
    SettingsStore store = SettingsStore::Open(path);
    std::vector<std::string> aside = FilesStartingWith(dir.Path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    // After sorting, the database copy comes first because its name is the start of the other two,
    // then "-shm" and "-wal".
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside[1], aside[0] + "-shm") << "the index SQLite rebuilds on every open, contents not kept";
    EXPECT_EQ(aside[2], aside[0] + "-wal");
    EXPECT_EQ(ReadFile(aside[2]), "stale log");
    // The new store must work without picking up the stale log that lay beside the old file.
    store.SetString("after", "ok");
    EXPECT_EQ(store.GetString("after"), "ok");
}

TEST(SettingsStoreRecovery, RepeatedDamageInOneSecondKeepsEveryCopy) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    for (int i = 0; i < 3; ++i) {
        // This overwrites the new database that the previous round's store left behind when it
        // closed. The number makes each round's garbage different.
        WriteBytes(path, "garbage " + std::to_string(i) + NoiseBytes(600));
        LogCapture log;
        SettingsStore store = SettingsStore::Open(path);
        EXPECT_EQ(CountLevel(log, LogLevel::Warning), 1);
    }
    // Copy names have a resolution of one second, so quick rounds can ask for the same name. A
    // count of 3 shows that no copy replaced an earlier one.
    EXPECT_EQ(FilesStartingWith(dir.Path(), "settings.db.corrupt-").size(), 3u);
}

TEST(SettingsStoreRecovery, NoFileStoreFallsBackToMemoryWithAnError) {
    TempDirectory dir;
    // A regular file where a folder should be: the database can be neither found nor created.
    WriteBytes(dir / "blocker", "not a folder");
    std::string path = dir / "blocker/settings.db";
    LogCapture log;
    SettingsStore store = SettingsStore::Open(path);
    EXPECT_FALSE(store.IsPersistent());
    // A store in memory has no path, even if one was asked for.
    EXPECT_EQ(store.Path(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Error);
    EXPECT_TRUE(log.Contains(path));
    EXPECT_TRUE(log.Contains("memory"));
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    // With no file to write to, Flush must still return normally.
    store.Flush();
}

TEST(SettingsStoreRecovery, ASecondStoreOnTheSameFileGetsMemoryAndTheFirstKeepsWorking) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    SettingsStore first = SettingsStore::Open(path);
    first.SetInt("coins", 10);
    {
        LogCapture log;
        SettingsStore second = SettingsStore::Open(path);
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_EQ(CountLevel(log, LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("is locked (in use by another store or game instance)"));
        // The second store does not share the first one's entries; it starts empty in memory.
        EXPECT_FALSE(second.HasKey("coins"));
    }
    // By now the second store is gone. Its failed attempt and its destruction must not disturb the
    // first store's hold on the file.
    first.SetInt("coins", 11);
    EXPECT_EQ(first.GetInt("coins"), 11);
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "settings.db.corrupt-").empty());
}

TEST(SettingsStoreRecovery, ADatabaseLockedByAnotherProcessIsLeftAlone) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    {
        SettingsStore first = SettingsStore::Open(path);
        first.SetInt("coins", 77);
    }
    // A plain SQLite connection plays the other program here, without a second process.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Setting each value to itself makes this a real write while changing no entry. The
    // transaction stays open, so the lock holds while the store tries to open the file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET value = value;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        SettingsStore store = SettingsStore::Open(path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(CountLevel(log, LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("is locked (in use by another store or game instance)"));
        EXPECT_TRUE(FilesStartingWith(dir.Path(), "settings.db.corrupt-").empty()) << "a healthy file is not moved";
    }
    // The lock has to be released before the last Open, which then finds the file usable and its
    // value unchanged.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    SettingsStore store = SettingsStore::Open(path);
    EXPECT_EQ(store.GetInt("coins"), 77);
}

// A healthy file the store cannot use for a while, and how the trouble comes and goes.
struct Trouble {
    const char* name;
    // Both functions get the database path, but those that switch a fault in the file layer ignore
    // it.
    std::function<void(const std::string& path)> begin;
    std::function<void(const std::string& path)> end;
    bool beforeOpen;     // else it begins while the game runs, after the store opened the file
    bool fileReadable;   // the file's entries can still be read while it lasts
    const char* logged;  // what the error line says is wrong
};

// The game's saved values in a healthy file, then the trouble: the file must be left exactly as it
// was, the values the file holds must still be there, and everything changed during the trouble
// must reach the file at the first flush after it ended.
void CheckTheFileSurvives(const Trouble& trouble) {
    TempDirectory dir;
    std::string path = dir / "settings.db";
    {
        // Closing this store before the bytes are read makes healthyBytes a complete picture of
        // the saved entries.
        SettingsStore store = SettingsStore::Open(path);
        store.SetInt("coins", 1250);
        store.SetString("name", "Kid");
        store.SetInt("removed", 1);
    }
    const std::string healthyBytes = ReadFile(path);

    LogCapture log;
    if (trouble.beforeOpen) trouble.begin(path);
    SettingsStore store = SettingsStore::Open(path);
    // Exactly one of the two begin calls runs. In this one the store has opened a healthy file, so
    // the first write below is where it meets the trouble.
    if (!trouble.beforeOpen) trouble.begin(path);
    store.SetInt("coins", 1300);
    store.DeleteKey("removed");
    // This is checked after the writes because a store opened before the trouble began learns of
    // it only by trying to use the file.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 1300);
    EXPECT_FALSE(store.HasKey("removed"));
    // If the file can be read, its entries are available in memory during the trouble. Otherwise
    // the store knows only its own changes, and the caller's default comes back.
    EXPECT_EQ(store.GetString("name", "default"), trouble.fileReadable ? "Kid" : "default");
    store.Flush(); // the trouble lasts: nothing is saved, nothing is lost, nothing more is logged
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 1300);

    EXPECT_TRUE(FilesStartingWith(dir.Path(), "settings.db.corrupt-").empty()) << "a healthy file is not moved aside";
    // Neither the writes nor the failed Flush may leave a trace in the database file.
    EXPECT_TRUE(ReadFile(path) == healthyBytes) << "the file is left as it was";
    // One error has to cover the opening, both changes and the Flush; repeated failures must not
    // fill the log.
    ASSERT_EQ(CountLevel(log, LogLevel::Error), 1);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning), 0);
    const std::string& line = log.Lines()[0].second;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line in the log";
    EXPECT_NE(line.find(path + " "), std::string::npos) << line;
    EXPECT_NE(line.find(trouble.logged), std::string::npos) << line;
    EXPECT_NE(line.find("kept in memory"), std::string::npos) << line;

    trouble.end(path);
    // One more change before the Flush shows that later changes are saved together with those made
    // during the trouble.
    store.SetInt("wins", 3);
    store.Flush();
    EXPECT_TRUE(store.IsPersistent()) << "the first flush that can write the file saves into it";
    EXPECT_EQ(store.Path(), path);
    EXPECT_TRUE(log.Contains("can be written again"));
    // No Flush follows this write, so finding it after the reopen shows that the store writes to
    // the file directly again.
    store.SetInt("after", 4);
    store = SettingsStore::OpenInMemory(); // releases the file

    // The first capture already holds the trouble's lines, so a separate one is used to show that
    // the reopen is silent.
    LogCapture reopenLog;
    SettingsStore reopened = SettingsStore::Open(path);
    EXPECT_TRUE(reopenLog.Lines().empty());
    EXPECT_EQ(reopened.GetInt("coins"), 1300);
    EXPECT_EQ(reopened.GetInt("wins"), 3);
    EXPECT_EQ(reopened.GetInt("after"), 4) << "back on the file, writes go there again";
    // Saving must merge rather than replace. If the file was unreadable, the store never saw
    // "name"; it has to add coins and wins, delete "removed" and leave the rest of the file alone.
    EXPECT_EQ(reopened.GetString("name"), "Kid") << "entries the store could not read stay in the file";
    EXPECT_FALSE(reopened.HasKey("removed")) << "a deletion made in memory reaches the file too";
}

TEST(SettingsStoreTrouble, AHealthyFileThatCannotBeUsedIsKeptAndWrittenOnceItCanBe) {
    FaultyVfs vfs;
    // Builds a begin or end function for one fault. The fault is copied into it, while vfs is held
    // by reference and so must outlive the table.
    auto fault = [&vfs](FaultyVfs::Fault f) { return [&vfs, f](const std::string&) { vfs.Set(f); }; };
    auto healed = fault(FaultyVfs::Fault::None);
    // The two flags are beforeOpen and fileReadable. Only the last case hides the file's entries,
    // so it alone expects the default name during the trouble.
    const Trouble troubles[] = {
        {"disk full at the start", fault(FaultyVfs::Fault::DiskFull), healed, true, true, "the disk is full"},
        {"disk filling up during the game", fault(FaultyVfs::Fault::DiskFull), healed, false, true,
         "the disk is full"},
        {"write-protected file", fault(FaultyVfs::Fault::WriteProtected), healed, true, true, "read-only"},
        {"writes refused as read-only", fault(FaultyVfs::Fault::WritesRefused), healed, false, true, "read-only"},
        {"cannot be opened for writing", fault(FaultyVfs::Fault::CannotWrite), healed, true, true,
         "cannot be opened"},
        {"cannot be opened at all", fault(FaultyVfs::Fault::CannotOpen), healed, true, false, "cannot be opened"},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        CheckTheFileSurvives(trouble);
    }
}

TEST(SettingsStoreTrouble, AFileWithMode444IsKeptAndWrittenOnceItCanBe) {
    // The superuser may write any file, so there the mode proves nothing; the faulty file layer
    // above stands in for it.
    if (geteuid() == 0) GTEST_SKIP() << "runs as root, which ignores mode 444";
    auto setMode = [](mode_t mode) { return [mode](const std::string& path) { chmod(path.c_str(), mode); }; };
    // Mode 0444 leaves the file readable but writable by nobody, so its entries still load; 0644
    // gives the owner write access again.
    CheckTheFileSurvives({"mode 444", setMode(0444), setMode(0644), true, true, "read-only"});
}

TEST(SettingsStoreTrouble, ANonRegularFileIsNeitherOpenedNorMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        // Tells whether the path still holds the same kind of object, since a new database in its
        // place would also exist.
        std::function<bool(const std::string& path)> stillThere;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         [](const std::string& path) { return fs::is_fifo(path); }},
        {"folder", [](const std::string& path) { fs::create_directory(path); },
         [](const std::string& path) { return fs::is_directory(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        std::string path = dir / "settings.db";
        c.make(path);
        // Opening a FIFO as a file waits for a writer: before the check this never returned.
        std::optional<std::string> outcome = test::RunInChild(std::chrono::seconds(10), [&path] {
            // A failed expectation in the child process would not reach this test, so the child
            // packs what it saw into one string and the parent checks that.
            LogCapture log;
            SettingsStore store = SettingsStore::Open(path);
            store.SetInt("coins", 5);
            store.Flush();
            std::string report = store.IsPersistent() ? "persistent" : "in memory";
            report += " " + std::to_string(store.GetInt("coins"));
            // Each log line begins a new line of the report, with the level as a number in front.
            // A full report reads "in memory 5", then "2 Settings database ...".
            for (const auto& [level, line] : log.Lines()) report += "\n" + std::to_string(static_cast<int>(level)) + " " + line;
            return report;
        });
        ASSERT_TRUE(outcome.has_value()) << "opening the store did not return";
        // The text before the first newline is the store's state and the value read back, which
        // shows that it works in memory.
        EXPECT_EQ(outcome->substr(0, outcome->find('\n')), "in memory 5");
        // One newline means one log line, and also that its message has no line break inside.
        EXPECT_EQ(std::count(outcome->begin(), outcome->end(), '\n'), 1) << *outcome;
        EXPECT_NE(outcome->find("2 Settings database " + path + " cannot be opened: it is not a regular file"),
                  std::string::npos)
            << *outcome;
        EXPECT_TRUE(c.stillThere(path));
        EXPECT_TRUE(FilesStartingWith(dir.Path(), "settings.db.corrupt-").empty());
    }
}

} // namespace
} // namespace vf
