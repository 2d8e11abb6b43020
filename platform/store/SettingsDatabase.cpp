#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace vf {
namespace {

// Marks our files ("VXFS"), so a database some other program left at our path is not taken over.
constexpr const char* kApplicationId = "1448625747";

// The value column has no declared type, so SQLite keeps each value's storage class as bound:
// the storage class is the entry's type. The check is spelled without IN, which would build a
// temporary table on every write.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value CHECK (typeof(value) = 'integer' OR typeof(value) = 'real' OR typeof(value) = 'text')"
    ") WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

enum class FileKind { Missing, Empty, Regular, Other };

FileKind KindOf(const std::string& path) {
    struct stat info{};
    if (stat(path.c_str(), &info) != 0) return FileKind::Missing;
    if (!S_ISREG(info.st_mode)) return FileKind::Other;
    return info.st_size == 0 ? FileKind::Empty : FileKind::Regular;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs a write statement that has its parameters bound, then clears it for the next use.
bool StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

} // namespace

bool DatabaseError::Damaged() const {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool DatabaseError::Locked() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

std::string DatabaseError::Trouble() const {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked (in use by another store or game instance)";
    case SQLITE_FULL: return "cannot be written, the disk is full";
    case SQLITE_READONLY: return "cannot be written, it is read-only";
    case SQLITE_IOERR: return "cannot be read or written";
    case SQLITE_NOMEM: return "cannot be opened, out of memory";
    default: return "cannot be opened";
    }
}

std::string DatabaseError::Advice() const {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "close the other game";
    case SQLITE_FULL: return "free some disk space";
    case SQLITE_READONLY: return "make the file and its folder writable";
    case SQLITE_IOERR: return "check the disk";
    case SQLITE_NOMEM: return "close other programs";
    default: return "check that it is a regular file the game may read and write";
    }
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Use(const std::string& path, int busyTimeoutMs,
                                                        DatabaseError& error) {
    // The file must pass the reader's checks before it is opened for writing.
    if (KindOf(path) != FileKind::Missing && !Read(path, busyTimeoutMs, error)) return nullptr;

    std::unique_ptr<SettingsDatabase> file(new SettingsDatabase);
    error = file->Connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs);
    // SQLite quietly opens a write-protected file for reading only.
    if (!error.Failed() && sqlite3_db_readonly(file->db, "main") == 1)
        error = {SQLITE_READONLY, "the file is write-protected"};
    std::string value;
    // Held for the store's lifetime: reads then skip a file lock each (about 5x cheaper), and the
    // log index lives on the heap instead of a -shm file. A second instance is refused.
    if (!error.Failed()) error = file->Query("PRAGMA locking_mode=EXCLUSIVE");
    if (!error.Failed()) error = file->Query("PRAGMA journal_mode=WAL", &value);
    if (!error.Failed() && value != "wal")
        error = {SQLITE_CANTOPEN, "write-ahead logging unavailable (journal mode " + value + ")"};
    if (!error.Failed()) error = file->Query("PRAGMA synchronous=NORMAL");
    if (!error.Failed()) error = file->Query("PRAGMA application_id", &value);
    if (!error.Failed() && value != kApplicationId)
        error = file->Query((std::string("PRAGMA application_id=") + kApplicationId).c_str());
    if (!error.Failed()) error = file->PrepareStatements();
    if (error.Failed()) return nullptr;
    return file;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Read(const std::string& path, int busyTimeoutMs,
                                                         DatabaseError& error) {
    switch (KindOf(path)) {
    case FileKind::Regular: break;
    case FileKind::Missing: error = {SQLITE_CANTOPEN, "the file does not exist"}; return nullptr;
    case FileKind::Empty:
        // SQLite takes a zero-length file for an empty database; for us it is a store whose
        // contents were lost, which the player should hear about like any other damage.
        error = {SQLITE_NOTADB, "the file is empty"};
        return nullptr;
    case FileKind::Other:
        // Opening a FIFO waits for a writer that never comes; a device or folder is no store either.
        error = {SQLITE_CANTOPEN, "it is not a regular file"};
        return nullptr;
    }
    bool hadIndex = KindOf(path + "-shm") != FileKind::Missing;
    bool hadLog = KindOf(path + "-wal") != FileKind::Missing;
    // A read-only connection is the one that cannot change the file, but it keeps the log index
    // in a -shm file, which a full disk cannot grow.
    std::unique_ptr<SettingsDatabase> reader(new SettingsDatabase);
    error = reader->Connect(path.c_str(), SQLITE_OPEN_READONLY, busyTimeoutMs);
    if (!error.Failed()) error = reader->Validate();
    if (error.Failed() && !error.Damaged() && !error.Locked()) {
        // Then a read-write one that keeps the index on the heap and never checkpoints, so it
        // writes nothing either. A write-protected file refuses its lock, but the first one reads it.
        reader.reset(new SettingsDatabase);
        error = reader->Connect(path.c_str(), SQLITE_OPEN_READWRITE, busyTimeoutMs);
        if (!error.Failed()) {
            sqlite3_db_config(reader->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            error = reader->Query("PRAGMA locking_mode=EXCLUSIVE");
        }
        if (!error.Failed()) error = reader->Validate();
    }
    if (!hadIndex) reader->createdIndex_ = path + "-shm";
    if (!hadLog) reader->createdLog_ = path + "-wal";
    if (error.Failed()) return nullptr;
    return reader;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::InMemory(DatabaseError& error) {
    std::unique_ptr<SettingsDatabase> memory(new SettingsDatabase);
    error = memory->Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, 0);
    if (!error.Failed()) error = memory->PrepareStatements();
    if (error.Failed()) return nullptr;
    return memory;
}

SettingsDatabase::~SettingsDatabase() {
    for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    if (!createdIndex_.empty()) std::remove(createdIndex_.c_str());
    if (!createdLog_.empty() && KindOf(createdLog_) == FileKind::Empty) std::remove(createdLog_.c_str());
}

int SettingsDatabase::CopyAllInto(SettingsDatabase& target) {
    sqlite3_stmt* rows = nullptr;
    bool ok = sqlite3_prepare_v2(db, kSelectAll, -1, &rows, nullptr) == SQLITE_OK && !target.Query("BEGIN").Failed();
    int copied = 0;
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        sqlite3_bind_value(target.upsert, 1, sqlite3_column_value(rows, 0));
        sqlite3_bind_value(target.upsert, 2, sqlite3_column_value(rows, 1));
        ok = StepOnce(target.upsert);
        ++copied;
    }
    sqlite3_finalize(rows);
    ok = ok && rc == SQLITE_DONE && !target.Query("COMMIT").Failed();
    if (!ok) sqlite3_exec(target.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok ? copied : -1;
}

bool SettingsDatabase::CopyKeysInto(SettingsDatabase& target, const std::set<std::string>& keys,
                                    bool deleteAllFirst) {
    bool ok = !target.Query("BEGIN IMMEDIATE").Failed();
    if (ok && deleteAllFirst) ok = StepOnce(target.removeAll);
    for (auto key = keys.begin(); ok && key != keys.end(); ++key) {
        BindText(select, 1, *key);
        int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            BindText(target.upsert, 1, *key);
            sqlite3_bind_value(target.upsert, 2, sqlite3_column_value(select, 0));
            ok = StepOnce(target.upsert);
        } else {
            BindText(target.remove, 1, *key);
            ok = rc == SQLITE_DONE && StepOnce(target.remove);
        }
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
    }
    ok = ok && !target.Query("COMMIT").Failed();
    if (!ok) sqlite3_exec(target.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

std::string SettingsDatabase::LastMessage() const { return db ? sqlite3_errmsg(db) : "no connection"; }

DatabaseError SettingsDatabase::Connect(const char* name, int flags, int busyTimeoutMs) {
    int rc = sqlite3_open_v2(name, &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return {};
}

DatabaseError SettingsDatabase::Fail(int code) const {
    return {code ? code : SQLITE_ERROR, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

DatabaseError SettingsDatabase::Query(const char* sql, std::string* firstColumn) const {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
            const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
            if (firstColumn) *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    DatabaseError error = rc == SQLITE_OK ? DatabaseError{} : Fail(rc);
    sqlite3_finalize(statement);
    return error;
}

DatabaseError SettingsDatabase::PrepareStatements() {
    if (int rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) return Fail(rc);
    for (auto [sql, statement] : {std::pair{kSelect, &select}, std::pair{kUpsert, &upsert},
                                  std::pair{kDelete, &remove}, std::pair{kDeleteAll, &removeAll}}) {
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
    }
    return {};
}

DatabaseError SettingsDatabase::Validate() const {
    std::string check;
    if (DatabaseError e = Query("PRAGMA quick_check", &check); e.Failed()) return e;
    // Its report spans lines; the log line about it must not.
    std::replace(check.begin(), check.end(), '\n', ' ');
    if (check != "ok") return {SQLITE_CORRUPT, "quick_check: " + check};
    std::string applicationId;
    std::string tableCount;
    if (DatabaseError e = Query("PRAGMA application_id", &applicationId); e.Failed()) return e;
    if (DatabaseError e = Query("SELECT count(*) FROM sqlite_schema", &tableCount); e.Failed()) return e;
    if (tableCount != "0" && applicationId != kApplicationId)
        return {SQLITE_NOTADB, "a database of some other program (application_id " + applicationId + ")"};
    return {};
}

} // namespace vf
