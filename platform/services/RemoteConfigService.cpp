/*
 * Fetches settings from a JSON file on a worker thread and serves them by key. A parsed file lands
 * in fetched_, ActivateFetched moves it to active_, and Current looks in active_ before defaults_.
 * mutex_ guards these maps, the file path and the time of the last fetch. worker_ is outside that
 * lock, so starting a fetch and waiting for one must not happen on two threads at once.
 */
#include "platform/services/RemoteConfigService.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace vf {
namespace {

// Guards g_defaultFile, which services built on different threads read in their constructors.
std::mutex g_defaultFileMutex;
std::string g_defaultFile;

struct ParsedFile {
    RemoteConfigService::Values values;
    std::string error;
};

// Invalid UTF-8 is replaced because dump would otherwise throw while the error message is being
// built.
std::string Shown(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Stops at the first bad entry. Values read before it stay in the result, so the caller must check
// error before using them.
ParsedFile ParseValues(const std::string& file, const RemoteConfigService::Values& defaults) {
    ParsedFile parsed;
    std::string error;
    std::FILE* in = OpenRegularFile(file, FileAccess::Read, &error);
    if (!in) {
        parsed.error = file + ": cannot be read (" + error + ")";
        return parsed;
    }
    std::string text;
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, count);
    std::fclose(in);
    Result<nlohmann::json> json = JsonReader::Parse(text, file);
    if (!json) {
        parsed.error = json.Error();
        return parsed;
    }
    if (!json->is_object()) {
        parsed.error = file + ": expected an object of keys to values, got " + Shown(*json);
        return parsed;
    }
    for (const auto& [key, value] : json->items()) {
        auto known = defaults.find(key);
        // A key without a default leaves both flags false and may hold either kind.
        bool wantsBool = known != defaults.end() && std::holds_alternative<bool>(known->second);
        bool wantsInt = known != defaults.end() && std::holds_alternative<int64_t>(known->second);
        // An unsigned JSON number can exceed the int64_t maximum. 9223372036854775808 is refused
        // here, as get<int64_t>() would turn it negative.
        bool isInt = value.is_number_integer() &&
                     !(value.is_number_unsigned() &&
                       value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
        const char* expected = wantsBool  ? "true or false"
                               : wantsInt ? "a whole number"
                                          : "true, false or a whole number";
        // With a bool default, 1 is refused because wantsBool is set. 1.0 is stored as floating
        // point and fits neither kind.
        bool fits = (value.is_boolean() && !wantsInt) || (isInt && !wantsBool);
        if (!fits) {
            parsed.error = file + ": " + key + ": expected " + expected + ", got " + Shown(value);
            return parsed;
        }
        if (value.is_boolean()) parsed.values[key] = value.get<bool>();
        else parsed.values[key] = value.get<int64_t>();
    }
    return parsed;
}

} // namespace

void RemoteConfigService::SetDefaultFile(const std::string& path) {
    std::lock_guard lock(g_defaultFileMutex);
    g_defaultFile = path;
}

std::string RemoteConfigService::DefaultFile() {
    std::lock_guard lock(g_defaultFileMutex);
    return g_defaultFile;
}

RemoteConfigService::RemoteConfigService() : file_(DefaultFile()) {}

// The worker uses this object, and destroying a std::thread that is still joinable terminates the
// program.
RemoteConfigService::~RemoteConfigService() { WaitForFetch(); }

void RemoteConfigService::SetFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_ = path;
}

std::string RemoteConfigService::File() const {
    std::lock_guard lock(mutex_);
    return file_;
}

void RemoteConfigService::SetDefaults(const Values& defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = defaults;
}

void RemoteConfigService::FetchAsync(int64_t cacheExpirySeconds,
                                     std::function<void(const FetchStatus&)> completion) {
    // Assigning to a joinable std::thread terminates the program, so the previous worker is joined
    // first. Called from a completion, this would have the worker join itself.
    WaitForFetch();
    // File() runs on the calling thread, so a later SetFile does not affect this fetch.
    worker_ = std::thread([this, file = File(), cacheExpirySeconds, completion = std::move(completion)] {
        Fetch(file, cacheExpirySeconds, completion);
    });
}

void RemoteConfigService::Fetch(std::string file, int64_t cacheExpirySeconds,
                                const std::function<void(const FetchStatus&)>& completion) {
    FetchStatus status;
    Values defaults;
    bool cached = false;
    {
        // The defaults are copied so that the file is read without the lock and getters do not
        // wait for the disk.
        std::lock_guard lock(mutex_);
        defaults = defaults_;
        // Only a successful read sets lastFetch_. With an expiry of 3600, a success 600 seconds
        // ago skips the file, while one exactly 3600 seconds ago reads it again.
        cached = cacheExpirySeconds > 0 && lastFetch_ &&
                 Clock::now() - *lastFetch_ < std::chrono::seconds(cacheExpirySeconds);
    }
    if (cached) {
        status.ok = true;
    } else if (file.empty()) {
        status.error = "no remote settings file is set";
    } else {
        ParsedFile parsed = ParseValues(file, defaults);
        status.error = std::move(parsed.error);
        status.ok = status.error.empty();
        if (status.ok) {
            std::lock_guard lock(mutex_);
            // This replaces an earlier fetched set that was not yet activated.
            fetched_ = std::move(parsed.values);
            lastFetch_ = Clock::now();
        }
    }
    if (!status.ok) Log::Warning("Remote settings not fetched: " + status.error + "; the current values stay");
    // The lock is released by now, so the completion can call ActivateFetched or a getter without
    // a deadlock.
    if (completion) completion(status);
}

void RemoteConfigService::WaitForFetch() {
    if (worker_.joinable()) worker_.join();
}

bool RemoteConfigService::ActivateFetched() {
    std::lock_guard lock(mutex_);
    if (!fetched_) return false;
    // The whole map is replaced, so a key that is gone from the new file returns to its default.
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::optional<RemoteConfigService::Value> RemoteConfigService::Current(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

bool RemoteConfigService::GetBool(const std::string& key) const {
    std::optional<Value> value = Current(key);
    // A value of the other kind reads as false, even when it is a nonzero number.
    return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
}

int64_t RemoteConfigService::GetInt64(const std::string& key) const {
    std::optional<Value> value = Current(key);
    return value && std::holds_alternative<int64_t>(*value) ? std::get<int64_t>(*value) : 0;
}

} // namespace vf
