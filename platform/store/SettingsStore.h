// The device's key-value settings (options, progress, purchases) kept in one SQLite file. The game
// reads and writes it through the typed Get/Set calls below, often every frame.
//
// Each key holds one entry of one type: a 32-bit integer, a 32-bit float or a string. A Get of the
// wrong type returns the default and leaves the entry alone; a Set replaces the entry and its type.
// Every Set is committed before it returns (WAL, synchronous=NORMAL), so it survives the process
// being killed right after; Flush() also checkpoints the log into the database file, which makes the
// state safe against power loss too. Nothing is cached here: the database is the state.
//
// A file is only ever thrown away when it is not a usable database. A healthy file the store cannot
// use (full disk, read-only, locked, I/O errors, not a regular file) is left as it is: the settings
// move to an in-memory database that starts from the file's entries when they can be read, and
// each Flush() tries the file again; the first that can write it saves there everything changed
// meanwhile, and from then on the file is the state again. A write the file refuses while the
// game runs moves the settings to memory the same way. Each such trouble is logged once.
//
// An open store holds its file exclusively (that keeps reads cheap): a second store on the same
// file, in this process or another, waits a second and then falls back to memory with an error.
// Release the old store before opening its file again.
//
// Not thread-safe: one store per game thread, used only from that thread.
#pragma once

#include <memory>
#include <string>

namespace vf {

class SettingsStore {
public:
    // Opens or creates the store at path, creating parent directories. A file that is not a
    // database, fails PRAGMA quick_check, is empty or belongs to another program is moved aside to
    // "<path>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal/-shm files) and a fresh store is created,
    // with one warning in the log. Any other failure keeps the settings in memory for the file as
    // described above, with an error in the log that says why and what the player can do.
    static SettingsStore Open(const std::string& path);
    static SettingsStore OpenInMemory();

    // A moved-from store must not be used again.
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    ~SettingsStore();

    bool HasKey(const std::string& key);

    int GetInt(const std::string& key);
    int GetInt(const std::string& key, int defaultValue);
    void SetInt(const std::string& key, int value);

    float GetFloat(const std::string& key);
    float GetFloat(const std::string& key, float defaultValue);
    // NaN cannot be stored: it is logged and the entry is left as it was.
    void SetFloat(const std::string& key, float value);

    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    void SetString(const std::string& key, const std::string& value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Checkpoints the write-ahead log into the database file and syncs it. While the settings are
    // kept in memory for a file, first tries to save them there (without waiting for a lock).
    void Flush();

    // False while the settings are in memory: for a store opened there, nothing outlives the
    // process; for one that lost its file, only what a later Flush() saves.
    bool IsPersistent() const;
    // The database file in use, empty while the settings are in memory.
    const std::string& Path() const;

private:
    struct Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace vf
