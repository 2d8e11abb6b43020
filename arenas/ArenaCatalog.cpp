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
    Result<int> loaded = ArenaCatalog::Load();
    if (!loaded) Log::Error(loaded.Error());
    std::lock_guard lock(gMutex);
    if (!gArenas) gArenas = std::make_shared<const std::vector<ArenaLayout>>();
    return gArenas;
}

} // namespace

Result<std::vector<ArenaLayout>> ArenaCatalog::Read(const std::string& relativeFolder) {
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords(relativeFolder);
    if (!records) return Fail(records.Error());
    std::vector<ArenaLayout> arenas;
    for (const DataRecord& record : *records) {
        // Arenas are picked by index, so the orders must count 0, 1, 2, ... without holes.
        int expected = static_cast<int>(arenas.size());
        if (record.order != expected)
            return Fail(record.file + ": order: expected " + std::to_string(expected) +
                        " (the arenas are numbered from 0 without gaps), got " + std::to_string(record.order));
        Result<ArenaLayout> layout = ArenaLayout::FromRecord(record);
        if (!layout) return Fail(layout.Error());
        arenas.push_back(std::move(*layout));
    }
    if (arenas.empty()) return Fail(DataFolder::DisplayName(relativeFolder) + ": no arena layouts found");
    return arenas;
}

Result<int> ArenaCatalog::Load() {
    Result<std::vector<ArenaLayout>> arenas = Read("Arenas");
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
    return &(*arenas)[static_cast<size_t>(index)];
}

const std::vector<ArenaLayout>& ArenaCatalog::All() { return *Current(); }

} // namespace vf
