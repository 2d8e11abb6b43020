// One SQLite connection holding the settings table (the store's file, or the memory that stands in
// for it) with the statements the settings store runs on it, and the checks a file passes before
// it is trusted. Used only by SettingsStore, which owns the policy of what to do when one fails.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vf {

// Why a file or connection could not be used: an SQLite result code and a message for the log.
struct DatabaseError {
    int code = 0; // SQLITE_OK
    std::string message;

    bool Failed() const { return code != 0; }
    // The file itself is no usable settings database: not a database, damaged, empty, or another
    // program's. Every other failure (full disk, read-only, locked, I/O error, not a regular file)
    // says nothing against the contents, which may be perfectly good.
    bool Damaged() const;
    // Another connection holds the file: it can be neither read nor written until that one ends.
    bool Locked() const;
    // For a failure that is not damage: what is wrong with the file ("is read-only") and what the
    // player can do about it ("make the file and its folder writable").
    std::string Trouble() const;
    std::string Advice() const;
};

class SettingsDatabase {
public:
    // The store's file, opened read-write (created when missing) and held exclusively, in
    // write-ahead-log mode. An existing file must be a regular file that Read() accepts first.
    static std::unique_ptr<SettingsDatabase> Use(const std::string& path, int busyTimeoutMs, DatabaseError& error);
    // An existing regular file opened for reading without changing it, once checked to be a
    // healthy settings database of ours; a damaged file then stays exactly as it was for inspection.
    // Index and log files that reading creates are removed again when the reader is released.
    static std::unique_ptr<SettingsDatabase> Read(const std::string& path, int busyTimeoutMs, DatabaseError& error);
    static std::unique_ptr<SettingsDatabase> InMemory(DatabaseError& error);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Copies every entry into another database in one transaction: the number copied, or -1 when
    // they cannot all be read or written (then nothing is copied).
    int CopyAllInto(SettingsDatabase& target);
    // Makes the target hold what this database holds for the given keys (the entry, or none), in
    // one transaction, after deleting all of the target's entries when deleteAllFirst.
    bool CopyKeysInto(SettingsDatabase& target, const std::set<std::string>& keys, bool deleteAllFirst);

    // The last error of the connection, as SQLite words it.
    std::string LastMessage() const;

    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr; // ?1 key -> value
    sqlite3_stmt* upsert = nullptr; // ?1 key, ?2 value
    sqlite3_stmt* remove = nullptr; // ?1 key
    sqlite3_stmt* removeAll = nullptr;

private:
    SettingsDatabase() = default;

    DatabaseError Connect(const char* name, int flags, int busyTimeoutMs);
    DatabaseError Fail(int code) const;
    DatabaseError Query(const char* sql, std::string* firstColumn = nullptr) const;
    DatabaseError PrepareStatements();
    DatabaseError Validate() const;

    // Files a reader created that hold nothing of the store: its index, and its log when empty.
    std::string createdIndex_;
    std::string createdLog_;
};

} // namespace vf
