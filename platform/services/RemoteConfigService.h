// Remote settings, local back end: the game registers defaults by key, a fetch reads the JSON file
// "remote_config.json" of the data directory (one flat object of keys to true/false or whole
// numbers) and activation makes the fetched values current. Owned by one game object (the game's
// remote settings controller), so games running side by side in threads never share values.
//
// Threading: FetchAsync reads the file on a worker thread and calls the completion there.
// ActivateFetched and the getters lock the service, so the completion may activate at once; it
// must not start another fetch. The destructor waits for a running fetch.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace vf {

class RemoteConfigService {
public:
    using Value = std::variant<bool, int64_t>;
    using Values = std::map<std::string, Value>;

    // The outcome of a fetch: ok, or what is wrong with the file (the file is named in it).
    struct FetchStatus {
        bool ok = false;
        std::string error;
    };

    // The file new services read, shared by the process; the app sets it to remote_config.json in
    // the data directory. Empty (the start): a fetch fails with a warning.
    static void SetDefaultFile(const std::string& path);
    static std::string DefaultFile();

    RemoteConfigService();
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // This service's file; takes effect from the next fetch.
    void SetFile(const std::string& path);
    std::string File() const;

    void SetDefaults(const Values& defaults);

    // Reads the file unless a successful fetch is younger than cacheExpirySeconds (0: always read).
    // A missing or broken file, or one that is not a regular file (a FIFO would block the fetch for
    // ever), completes with failure, logs a warning and changes nothing; a value must be
    // true/false or a whole number, and of the same kind as the key's default.
    void FetchAsync(int64_t cacheExpirySeconds, std::function<void(const FetchStatus&)> completion);
    // Blocks until the running fetch, if any, has called its completion.
    void WaitForFetch();
    // Makes the last fetched values current; false when there was nothing new to activate.
    bool ActivateFetched();

    // The activated value, else the registered default, else false / 0.
    bool GetBool(const std::string& key) const;
    int64_t GetInt64(const std::string& key) const;

private:
    using Clock = std::chrono::steady_clock;

    void Fetch(std::string file, int64_t cacheExpirySeconds, const std::function<void(const FetchStatus&)>& completion);
    std::optional<Value> Current(const std::string& key) const;

    mutable std::mutex mutex_;
    std::string file_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_; // fetched and not yet activated
    std::optional<Clock::time_point> lastFetch_;
    std::thread worker_;
};

} // namespace vf
