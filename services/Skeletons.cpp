/*
 * Reads and parses the skeleton file on first use and shares the one read-only result among later
 * callers on the same thread.
 */
#include "services/Skeletons.h"

#include "platform/core/Log.h"
#include "platform/graphics/SkeletonData.h"
#include "platform/store/DataFolder.h"

namespace vf {

Result<std::shared_ptr<const SkeletonData>> Skeletons::LoadStickman() {
    thread_local std::shared_ptr<const SkeletonData> cached;
    // Only a success is kept, so after a failure the next call reads the file again.
    if (cached) return cached;
    const std::string relative = "Animations/Stickman.json";
    Result<nlohmann::json> json = DataFolder::ReadJson(relative);
    if (!json) return Fail(json.Error());
    Result<SkeletonData> data = SkeletonData::FromJson(*json, DataFolder::DisplayName(relative));
    if (!data) return Fail(data.Error());
    cached = std::make_shared<const SkeletonData>(std::move(*data));
    return cached;
}

std::shared_ptr<const SkeletonData> Skeletons::Stickman() {
    thread_local bool reported = false;
    Result<std::shared_ptr<const SkeletonData>> data = LoadStickman();
    if (data) return *data;
    // The flag is per thread and keeps repeated requests from filling the log.
    if (!reported) Log::Error(data.Error());
    reported = true;
    return nullptr;
}

} // namespace vf
