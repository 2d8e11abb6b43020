/*
 * Finds a picture by name in three steps: this thread's cache, then the pictures provided by code,
 * then the JSON file. The result, good or failed, goes into the cache, so a later Provide under
 * that name is not seen by a thread that has already looked it up. The provided map is shared by
 * the whole process under one mutex, while the caches are per thread and need no lock. LoadAll
 * fills the calling thread's cache with the help of a few worker threads.
 */
#include "platform/graphics/Art.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "Art";

using DrawingMap = std::map<std::string, std::shared_ptr<const VectorDrawing>>;

std::mutex providedMutex;
// Hold providedMutex for as long as the map or an iterator into it is in use.
DrawingMap& Provided() {
    static DrawingMap provided;
    return provided;
}

// A failed load is kept with its error, so it is read (and logged) once per thread.
struct Loaded {
    std::shared_ptr<const VectorDrawing> drawing;
    std::string error;
};

Loaded LoadFile(const std::string& name) {
    std::string relative = std::string(kFolder) + "/" + name + ".json";
    Result<nlohmann::json> json = DataFolder::ReadJson(relative);
    if (!json) return {nullptr, json.Error()};
    Result<VectorDrawing> drawing = VectorDrawing::FromJson(*json, DataFolder::DisplayName(relative));
    if (!drawing) return {nullptr, drawing.Error()};
    return {std::make_shared<const VectorDrawing>(std::move(*drawing)), ""};
}

std::map<std::string, Loaded>& Cache() {
    thread_local std::map<std::string, Loaded> cache;
    return cache;
}

// The reference points into the cache; std::map keeps its elements in place, so later lookups that
// add names leave it valid.
const Loaded& Find(const std::string& name) {
    std::map<std::string, Loaded>& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    {
        std::lock_guard lock(providedMutex);
        auto provided = Provided().find(name);
        if (provided != Provided().end()) return cache[name] = {provided->second, ""};
    }
    // Reached after the lock is released, so a slow file does not hold up other threads.
    return cache[name] = LoadFile(name);
}

} // namespace

void Art::Provide(const std::string& name, std::shared_ptr<const VectorDrawing> drawing) {
    std::lock_guard lock(providedMutex);
    Provided()[name] = std::move(drawing);
}

Result<std::shared_ptr<const VectorDrawing>> Art::Load(const std::string& name) {
    const Loaded& loaded = Find(name);
    if (!loaded.drawing) return Fail(loaded.error);
    return loaded.drawing;
}

std::shared_ptr<const VectorDrawing> Art::Drawing(const std::string& name) {
    thread_local std::set<std::string> reported;
    const Loaded& loaded = Find(name);
    if (!loaded.drawing && reported.insert(name).second) Log::Error(loaded.error);
    return loaded.drawing;
}

Result<int> Art::LoadAll() {
    fs::path root = DataFolder::PathOf(kFolder);
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return Fail(DataFolder::DisplayName(kFolder) + ": the folder is missing (" + root.string() + ")");
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so that a file whose type cannot be read is skipped without ending the
        // walk through ec.
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc))
            names.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
    }
    if (ec) return Fail(DataFolder::DisplayName(kFolder) + ": cannot be listed (" + ec.message() + ")");
    std::sort(names.begin(), names.end());
    // The files are read and checked side by side (start-up waits for them), then kept for this
    // thread like any picture it loads.
    std::vector<Loaded> loaded(names.size());
    // Each next++ hands out an index once, and loaded already has its full size, so the workers
    // write to separate elements without a lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < names.size(); i = next++) {
            {
                // A picture provided under the name wins over its file, as in Find.
                std::lock_guard lock(providedMutex);
                auto provided = Provided().find(names[i]);
                if (provided != Provided().end()) {
                    loaded[i] = {provided->second, ""};
                    continue;
                }
            }
            loaded[i] = LoadFile(names[i]);
        }
    };
    // The calling thread works too, hence the minus one: 4 hardware threads allow 3 helpers, 16
    // allow 7, and an unknown count, reported as 0, allows none.
    const size_t helpers = std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1, names.size());
    std::vector<std::thread> pool;
    for (size_t t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::vector<std::string> errors;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!loaded[i].drawing) errors.push_back(loaded[i].error);
        // Done after the joins and not in work, because Cache() belongs to the thread that calls
        // it. try_emplace keeps an entry this thread already had.
        Cache().try_emplace(names[i], std::move(loaded[i]));
    }
    if (!errors.empty()) return Fail(errors);
    return static_cast<int>(names.size());
}

} // namespace vf
