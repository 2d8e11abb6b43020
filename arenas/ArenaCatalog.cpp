/*
 * Holds the process-wide list of arenas behind a mutex and loads it on demand. Load reads a
 * complete new list through Read and then swaps it in, while the lookups go through Current, which
 * triggers the load if there is no list yet. Replaced lists are kept, so pointers and references
 * given out earlier remain usable.
 */
#include "arenas/ArenaCatalog.h"

#include <memory>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

// Set once at start-up and only read afterwards; the mutex covers a lazy first load racing a
// simulator thread.
std::mutex gMutex;
std::shared_ptr<const std::vector<ArenaLayout>> gArenas;
// Layouts handed out stay valid when a later Load replaces the catalog.
std::vector<std::shared_ptr<const std::vector<ArenaLayout>>> gReplaced;

std::shared_ptr<const std::vector<ArenaLayout>> Current() {
    {
        std::lock_guard lock(gMutex);
        if (gArenas) return gArenas;
    }
    // The lock is released before this call because Load takes the same non-recursive mutex. Two
    // threads may therefore both load, and the later list then replaces the earlier one.
    Result<int> loaded = ArenaCatalog::Load();
    if (!loaded) Log::Error(loaded.Error());
    std::lock_guard lock(gMutex);
    // After a failed load an empty list is installed, so later lookups do not read the files
    // again. IsLoaded is true from then on, and an explicit Load can still replace the list.
    if (!gArenas) gArenas = std::make_shared<const std::vector<ArenaLayout>>();
    return gArenas;
}

} // namespace

Result<std::vector<ArenaLayout>> ArenaCatalog::Read(const std::string& relativeFolder) {
    // Arenas are picked by index, so their orders count 0, 1, 2, ... without gaps.
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords(relativeFolder, RecordOrders::FromZero);
    if (!records) return Fail(records.Error());
    std::vector<ArenaLayout> arenas;
    std::vector<std::string> errors;
    // Goes on past a bad record so that one run gathers every error. A single error still fails
    // the whole read: 2 bad records out of 24 give two messages and no arenas.
    for (const DataRecord& record : *records) {
        Result<ArenaLayout> layout = ArenaLayout::FromRecord(record);
        if (layout) arenas.push_back(std::move(*layout));
        else errors.push_back(layout.Error());
    }
    if (!errors.empty()) return Fail(errors);
    return arenas;
}

Result<int> ArenaCatalog::Load() {
    Result<std::vector<ArenaLayout>> arenas = Read(kFolder);
    if (!arenas) return Fail(arenas.Error());
    int count = static_cast<int>(arenas->size());
    std::lock_guard lock(gMutex);
    if (gArenas) gReplaced.push_back(gArenas);
    gArenas = std::make_shared<const std::vector<ArenaLayout>>(std::move(*arenas));
    return count;
}

bool ArenaCatalog::IsLoaded() {
    std::lock_guard lock(gMutex);
    return gArenas != nullptr;
}

int ArenaCatalog::Count() { return static_cast<int>(Current()->size()); }

const ArenaLayout* ArenaCatalog::Get(int index) {
    auto arenas = Current();
    if (index < 0 || index >= static_cast<int>(arenas->size())) {
        Log::Error("ArenaCatalog: no arena " + std::to_string(index) + " (there are " +
                   std::to_string(arenas->size()) + ")");
        return nullptr;
    }
    // The pointer outlives the local shared_ptr because gArenas or gReplaced still owns the list.
    return &(*arenas)[static_cast<size_t>(index)];
}

const std::vector<ArenaLayout>& ArenaCatalog::All() { return *Current(); }

} // namespace vf
