#include "platform/store/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/DataPaths.h"

namespace vf {
namespace {

// Marks our files ("VXFS"), so a database some other program left at our path is not taken over.
constexpr const char* kApplicationId = "1448625747";

// How long an opening store waits for a file someone else holds before it gives up on the file.
constexpr int kBusyTimeoutMs = 1000;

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

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
    bool Failed() const { return code != SQLITE_OK; }
};

bool FileExists(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0;
}

bool IsEmptyFile(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string FreeCorruptName(const std::string& path) {
    std::string base = path + ".corrupt-" + TimeStamp();
    std::string name = base;
    for (int n = 2; FileExists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Failures that say nothing about the file's contents: moving the file aside for them would throw
// good settings away. Null for every other failure.
const char* FaultOutsideTheFile(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked (in use by another store or game instance)";
    case SQLITE_FULL: return "cannot be written, the disk is full";
    case SQLITE_NOMEM: return "cannot be opened, out of memory";
    default: return nullptr;
    }
}

} // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string path;
    bool failureLogged = false;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }

    OpenError Fail(int code) const {
        return {code ? code : SQLITE_ERROR, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    }

    // First column of the first row of a statement such as a PRAGMA.
    OpenError QueryText(const char* sql, std::string& out) const {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                out = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                out.clear();
                rc = SQLITE_OK;
            }
        }
        OpenError error = rc == SQLITE_OK ? OpenError{} : Fail(rc);
        sqlite3_finalize(statement);
        return error;
    }

    OpenError Prepare(const char* sql, sqlite3_stmt** statement) const {
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        return rc == SQLITE_OK ? OpenError{} : Fail(rc);
    }

    // Checks an existing file through a read-only connection, so that a file found damaged is moved
    // aside exactly as it was (a read-write close would checkpoint into it and delete its log).
    static OpenError Validate(const std::string& file) {
        Impl probe;
        int rc = sqlite3_open_v2(file.c_str(), &probe.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return probe.Fail(rc);
        sqlite3_extended_result_codes(probe.db, 1);
        sqlite3_busy_timeout(probe.db, kBusyTimeoutMs);
        std::string check;
        if (OpenError e = probe.QueryText("PRAGMA quick_check", check); e.Failed()) return e;
        // Its report spans lines; the log line about it must not.
        std::replace(check.begin(), check.end(), '\n', ' ');
        if (check != "ok") return {SQLITE_CORRUPT, "quick_check: " + check};
        std::string applicationId;
        std::string tableCount;
        if (OpenError e = probe.QueryText("PRAGMA application_id", applicationId); e.Failed()) return e;
        if (OpenError e = probe.QueryText("SELECT count(*) FROM sqlite_schema", tableCount); e.Failed()) return e;
        if (tableCount != "0" && applicationId != kApplicationId)
            return {SQLITE_NOTADB, "a database of some other program (application_id " + applicationId + ")"};
        return {};
    }

    OpenError Connect(const std::string& file, bool inMemory) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (inMemory) flags |= SQLITE_OPEN_MEMORY;
        int rc = sqlite3_open_v2(inMemory ? ":memory:" : file.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (!inMemory) {
            std::string value;
            // Held for the store's lifetime: reads then skip a file lock each (about 5x cheaper), and
            // the log index lives on the heap instead of a -shm file. A second instance is refused.
            if (OpenError e = QueryText("PRAGMA locking_mode=EXCLUSIVE", value); e.Failed()) return e;
            if (OpenError e = QueryText("PRAGMA journal_mode=WAL", value); e.Failed()) return e;
            if (value != "wal")
                return {SQLITE_CANTOPEN, "write-ahead logging unavailable (journal mode " + value + ")"};
            if (OpenError e = QueryText("PRAGMA synchronous=NORMAL", value); e.Failed()) return e;
            if (OpenError e = QueryText("PRAGMA application_id", value); e.Failed()) return e;
            if (value != kApplicationId) {
                std::string setId = std::string("PRAGMA application_id=") + kApplicationId;
                if (OpenError e = QueryText(setId.c_str(), value); e.Failed()) return e;
            }
        }
        if (int schemaRc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr); schemaRc != SQLITE_OK)
            return Fail(schemaRc);
        if (OpenError e = Prepare(kSelect, &select); e.Failed()) return e;
        if (OpenError e = Prepare(kUpsert, &upsert); e.Failed()) return e;
        if (OpenError e = Prepare(kDelete, &remove); e.Failed()) return e;
        if (OpenError e = Prepare(kDeleteAll, &removeAll); e.Failed()) return e;
        path = inMemory ? "" : file;
        return {};
    }

    void ReportFailure(const char* operation, const std::string& key, int rc) {
        if (failureLogged) return;
        failureLogged = true;
        Log::Error(std::string("Settings: ") + operation + "(\"" + key + "\") failed: " + sqlite3_errmsg(db) + " (" +
                   std::to_string(rc) + "); further storage errors are not logged");
    }

    // Runs a write statement that has its parameters bound, then clears it for the next use.
    void RunWrite(sqlite3_stmt* statement, const char* operation, const std::string& key) {
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) ReportFailure(operation, key, rc);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    void BindKey(sqlite3_stmt* statement, const std::string& key) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

    // The select statement positioned on one key's entry for as long as this lives.
    class Entry {
    public:
        Entry(Impl& impl, const std::string& key) : statement_(impl.select) {
            impl.BindKey(statement_, key);
            int rc = sqlite3_step(statement_);
            found_ = rc == SQLITE_ROW;
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl.ReportFailure("Get", key, rc);
        }
        ~Entry() {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        bool Holds(int storageClass) const { return found_ && sqlite3_column_type(statement_, 0) == storageClass; }
        bool Found() const { return found_; }
        sqlite3_stmt* Statement() const { return statement_; }

    private:
        sqlite3_stmt* statement_;
        bool found_ = false;
    };

    static std::unique_ptr<Impl> InMemory() {
        auto impl = std::make_unique<Impl>();
        if (OpenError e = impl->Connect("", true); e.Failed())
            Log::Error("Settings: the in-memory store cannot be created either (" + e.message + ")");
        return impl;
    }
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;
SettingsStore::~SettingsStore() = default;

SettingsStore SettingsStore::OpenInMemory() { return SettingsStore(Impl::InMemory()); }

SettingsStore SettingsStore::Open(const std::string& path) {
    std::string directoryError;
    std::string parent = std::filesystem::path(path).parent_path().string();
    if (!parent.empty()) DataPaths::EnsureDirectory(parent, &directoryError);

    bool existed = FileExists(path);
    bool hadWal = FileExists(path + "-wal");
    bool hadShm = FileExists(path + "-shm");
    auto impl = std::make_unique<Impl>();
    // SQLite takes a zero-length file for an empty database; for us it is a store whose contents
    // were lost, which the player should hear about like any other damage.
    OpenError error;
    if (IsEmptyFile(path))
        error = {SQLITE_NOTADB, "the file is empty"};
    else if (existed)
        error = Impl::Validate(path);
    if (!error.Failed()) error = impl->Connect(path, false);
    if (!error.Failed()) {
        // The probe's log index; the store keeps its own on the heap and would leave this behind.
        if (existed && !hadShm) std::remove((path + "-shm").c_str());
        return SettingsStore(std::move(impl));
    }
    impl.reset();

    const std::string inMemory = "; settings are kept in memory only and will not be saved this session";
    if (!existed) {
        if (!directoryError.empty()) error.message += "; " + directoryError;
        Log::Error("Settings database " + path + " cannot be created (" + error.message + ")" + inMemory);
        return OpenInMemory();
    }
    if (const char* state = FaultOutsideTheFile(error.code)) {
        Log::Error("Settings database " + path + " " + state + " (" + error.message + ")" + inMemory);
        return OpenInMemory();
    }

    std::string aside = FreeCorruptName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("Settings database " + path + " cannot be used (" + error.message + ") nor moved aside to " + aside +
                   " (" + std::strerror(errno) + ")" + inMemory);
        return OpenInMemory();
    }
    for (const auto& [suffix, hadIt] : {std::pair{"-wal", hadWal}, std::pair{"-shm", hadShm}}) {
        std::string companion = path + suffix;
        // Companions our own probe created hold nothing of the damaged store.
        if (hadIt)
            std::rename(companion.c_str(), (aside + suffix).c_str());
        else
            std::remove(companion.c_str());
    }

    impl = std::make_unique<Impl>();
    if (OpenError fresh = impl->Connect(path, false); fresh.Failed()) {
        Log::Error("Settings database " + path + " could not be used (" + error.message + ") and was moved to " +
                   aside + "; a fresh one cannot be created (" + fresh.message + ")" + inMemory +
                   "; the game starts from default settings");
        return OpenInMemory();
    }
    Log::Warning("Settings database " + path + " could not be used (" + error.message + "); moved it to " + aside +
                 " and created a fresh one: the game starts from default settings");
    return SettingsStore(std::move(impl));
}

bool SettingsStore::HasKey(const std::string& key) { return Impl::Entry(*impl_, key).Found(); }

int SettingsStore::GetInt(const std::string& key) { return GetInt(key, 0); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    Impl::Entry entry(*impl_, key);
    if (!entry.Holds(SQLITE_INTEGER)) return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(entry.Statement(), 0);
    // Only SetInt writes integers, so a wider one came from outside and is not ours to narrow.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    impl_->BindKey(impl_->upsert, key);
    sqlite3_bind_int(impl_->upsert, 2, value);
    impl_->RunWrite(impl_->upsert, "SetInt", key);
}

float SettingsStore::GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
    Impl::Entry entry(*impl_, key);
    if (!entry.Holds(SQLITE_FLOAT)) return defaultValue;
    return static_cast<float>(sqlite3_column_double(entry.Statement(), 0));
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    if (std::isnan(value)) {
        // SQLite would turn NaN into NULL, which is no float at all.
        Log::Warning("Settings: SetFloat(\"" + key + "\", NaN) ignored; the entry is left unchanged");
        return;
    }
    impl_->BindKey(impl_->upsert, key);
    sqlite3_bind_double(impl_->upsert, 2, static_cast<double>(value));
    impl_->RunWrite(impl_->upsert, "SetFloat", key);
}

std::string SettingsStore::GetString(const std::string& key) { return GetString(key, std::string()); }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    Impl::Entry entry(*impl_, key);
    if (!entry.Holds(SQLITE_TEXT)) return defaultValue;
    const unsigned char* text = sqlite3_column_text(entry.Statement(), 0);
    int size = sqlite3_column_bytes(entry.Statement(), 0);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    impl_->BindKey(impl_->upsert, key);
    sqlite3_bind_text(impl_->upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    impl_->RunWrite(impl_->upsert, "SetString", key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    impl_->BindKey(impl_->remove, key);
    impl_->RunWrite(impl_->remove, "DeleteKey", key);
}

void SettingsStore::DeleteAll() { impl_->RunWrite(impl_->removeAll, "DeleteAll", ""); }

void SettingsStore::Flush() {
    if (impl_->path.empty()) return;
    int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) impl_->ReportFailure("Flush", "", rc);
}

bool SettingsStore::IsPersistent() const { return !impl_->path.empty(); }

const std::string& SettingsStore::Path() const { return impl_->path; }

} // namespace vf
