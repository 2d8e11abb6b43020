#include "platform/store/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/DataPaths.h"
#include "platform/store/SettingsDatabase.h"

namespace vf {
namespace {

// How long an opening store waits for a file someone else holds before it gives up on the file.
// A later save that tries the file again does not wait: it tries at the next save instead.
constexpr int kBusyTimeoutMs = 1000;

bool FileExists(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0;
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

// Moves a damaged file and its companions to a free "<path>.corrupt-<time>" name; empty with the
// reason in *failure when the file cannot be moved.
std::string MoveAside(const std::string& path, std::string* failure) {
    std::string aside = FreeCorruptName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        *failure = std::strerror(errno);
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"})
        if (FileExists(path + suffix)) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    return aside;
}

// How a store that lost its file goes on, for the end of the log line that says why.
std::string KeptInMemory(int entriesRead) {
    std::string start = entriesRead >= 0 ? "starting from the " + std::to_string(entriesRead) + " entries read from it"
                                         : "starting from default settings (it cannot be read either)";
    return "Until then settings are kept in memory, " + start +
           ", and saved into it at the next save that can write it; the file is left as it is";
}

} // namespace

struct SettingsStore::Impl {
    std::unique_ptr<SettingsDatabase> active;
    std::string path; // the file in use; empty while the settings are in memory
    // While in memory: the file the settings belong in (empty for a store kept in memory by
    // choice), and what changed since they left it, written there at the first save that can.
    std::string pendingFile;
    std::set<std::string> unsavedKeys;
    bool unsavedDeleteAll = false;
    bool failureLogged = false;

    static std::unique_ptr<Impl> InMemory() {
        auto impl = std::make_unique<Impl>();
        DatabaseError error;
        impl->active = SettingsDatabase::InMemory(error);
        if (!impl->active) Log::Error("Settings: the in-memory store cannot be created either (" + error.message + ")");
        return impl;
    }

    static std::unique_ptr<Impl> OnFile(std::string file, std::unique_ptr<SettingsDatabase> database) {
        auto impl = std::make_unique<Impl>();
        impl->active = std::move(database);
        impl->path = std::move(file);
        return impl;
    }

    // Kept in memory for file, which each flush tries again.
    static std::unique_ptr<Impl> InMemoryFor(const std::string& file) {
        auto impl = InMemory();
        impl->pendingFile = file;
        return impl;
    }

    // Starts the memory from the file's entries: how many were read, -1 when it cannot be read.
    int ReadFrom(const std::string& file) {
        DatabaseError error;
        std::unique_ptr<SettingsDatabase> reader = SettingsDatabase::Read(file, kBusyTimeoutMs, error);
        return reader && active ? reader->CopyAllInto(*active) : -1;
    }

    void MarkUnsaved(const std::string& key) {
        if (!pendingFile.empty()) unsavedKeys.insert(key);
    }

    void MarkAllDeleted() {
        if (pendingFile.empty()) return;
        unsavedKeys.clear();
        unsavedDeleteAll = true;
    }

    void ReportFailure(const char* operation, const std::string& key, int rc, const std::string& message) {
        if (failureLogged) return;
        failureLogged = true;
        Log::Error(std::string("Settings: ") + operation + "(\"" + key + "\") failed: " + message + " (" +
                   std::to_string(rc) + "); further storage errors are not logged");
    }

    // Runs one write, which bind() prepares on the database it is given. A file that refuses it
    // is left as it is and the settings move to memory, where the write is made again.
    template <class Bind>
    bool Write(const char* operation, const std::string& key, Bind bind) {
        for (;;) {
            if (!active) return false;
            sqlite3_stmt* statement = bind(*active);
            int rc = sqlite3_step(statement);
            std::string message = rc == SQLITE_DONE ? std::string() : active->LastMessage();
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (rc == SQLITE_DONE) return true;
            if (path.empty() || !MoveToMemory(key, {rc, message})) {
                ReportFailure(operation, key, rc, message);
                return false;
            }
        }
    }

    template <class BindValue>
    void Set(const char* operation, const std::string& key, BindValue bindValue) {
        bool written = Write(operation, key, [&](SettingsDatabase& database) {
            BindKey(database.upsert, key);
            bindValue(database.upsert);
            return database.upsert;
        });
        if (written) MarkUnsaved(key);
    }

    bool MoveToMemory(const std::string& key, const DatabaseError& error) {
        DatabaseError memoryError;
        std::unique_ptr<SettingsDatabase> memory = SettingsDatabase::InMemory(memoryError);
        if (!memory) return false;
        int entriesRead = active->CopyAllInto(*memory);
        Log::Error("Settings database " + path + " " + error.Trouble() + ": " + error.message + " (writing \"" + key +
                   "\"); " + error.Advice() + ". " + KeptInMemory(entriesRead));
        active = std::move(memory);
        pendingFile = std::move(path);
        path.clear();
        return true;
    }

    // Hands the settings back to their file when it can be used again; false while it cannot (its
    // trouble was logged when it began, so trying again is quiet).
    bool SaveToFile() {
        if (!active) return false;
        DatabaseError error;
        std::unique_ptr<SettingsDatabase> file = SettingsDatabase::Use(pendingFile, 0, error);
        if (!file || !active->CopyKeysInto(*file, unsavedKeys, unsavedDeleteAll)) return false;
        Log::Info("Settings database " + pendingFile + " can be written again; the settings kept in memory are saved in it");
        active = std::move(file);
        path = std::move(pendingFile);
        pendingFile.clear();
        unsavedKeys.clear();
        unsavedDeleteAll = false;
        return true;
    }

    static void BindKey(sqlite3_stmt* statement, const std::string& key) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

    // The select statement positioned on one key's entry for as long as this lives.
    class Entry {
    public:
        Entry(Impl& impl, const std::string& key) : statement_(impl.active ? impl.active->select : nullptr) {
            if (!statement_) return;
            BindKey(statement_, key);
            int rc = sqlite3_step(statement_);
            found_ = rc == SQLITE_ROW;
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl.ReportFailure("Get", key, rc, impl.active->LastMessage());
        }
        ~Entry() {
            if (!statement_) return;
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
    DatabaseError error;
    if (auto file = SettingsDatabase::Use(path, kBusyTimeoutMs, error)) return SettingsStore(Impl::OnFile(path, std::move(file)));

    if (!existed) {
        if (!directoryError.empty()) error.message += "; " + directoryError;
        Log::Error("Settings database " + path + " cannot be created (" + error.message +
                   "); check that its folder exists and can be written. Until then settings are kept in memory "
                   "and saved into it at the next save that can create it");
        return SettingsStore(Impl::InMemoryFor(path));
    }
    if (!error.Damaged()) {
        auto impl = Impl::InMemoryFor(path);
        // A locked file cannot be read now either.
        int entriesRead = error.Locked() ? -1 : impl->ReadFrom(path);
        Log::Error("Settings database " + path + " " + error.Trouble() + ": " + error.message + "; " + error.Advice() +
                   ". " + KeptInMemory(entriesRead));
        return SettingsStore(std::move(impl));
    }

    std::string failure;
    std::string aside = MoveAside(path, &failure);
    if (aside.empty()) {
        Log::Error("Settings database " + path + " cannot be used (" + error.message + ") nor moved aside (" + failure +
                   "); settings are kept in memory and saved into it at the next save that can write it");
        return SettingsStore(Impl::InMemoryFor(path));
    }
    DatabaseError freshError;
    if (auto fresh = SettingsDatabase::Use(path, kBusyTimeoutMs, freshError)) {
        Log::Warning("Settings database " + path + " could not be used (" + error.message + "); moved it to " + aside +
                     " and created a fresh one: the game starts from default settings");
        return SettingsStore(Impl::OnFile(path, std::move(fresh)));
    }
    Log::Error("Settings database " + path + " could not be used (" + error.message + ") and was moved to " + aside +
               "; a fresh one cannot be created (" + freshError.message +
               "): the game starts from default settings, kept in memory and saved at the next save that can write it");
    return SettingsStore(Impl::InMemoryFor(path));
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
    impl_->Set("SetInt", key, [value](sqlite3_stmt* upsert) { sqlite3_bind_int(upsert, 2, value); });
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
    impl_->Set("SetFloat", key,
               [value](sqlite3_stmt* upsert) { sqlite3_bind_double(upsert, 2, static_cast<double>(value)); });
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
    impl_->Set("SetString", key, [&value](sqlite3_stmt* upsert) {
        sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

void SettingsStore::DeleteKey(const std::string& key) {
    bool written = impl_->Write("DeleteKey", key, [&key](SettingsDatabase& database) {
        Impl::BindKey(database.remove, key);
        return database.remove;
    });
    if (written) impl_->MarkUnsaved(key);
}

void SettingsStore::DeleteAll() {
    bool written = impl_->Write("DeleteAll", "", [](SettingsDatabase& database) { return database.removeAll; });
    if (written) impl_->MarkAllDeleted();
}

void SettingsStore::Flush() {
    if (!impl_->pendingFile.empty() && !impl_->SaveToFile()) return;
    if (impl_->path.empty()) return;
    int rc = sqlite3_wal_checkpoint_v2(impl_->active->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) impl_->ReportFailure("Flush", "", rc, impl_->active->LastMessage());
}

bool SettingsStore::IsPersistent() const { return !impl_->path.empty(); }

const std::string& SettingsStore::Path() const { return impl_->path; }

} // namespace vf
