#include "services/Skeletons.h"

#include "platform/core/Log.h"
#include "platform/graphics/SkeletonData.h"
#include "platform/store/DataFolder.h"

namespace vf {

std::shared_ptr<const SkeletonData> Skeletons::Stickman() {
    thread_local std::shared_ptr<const SkeletonData> cached;
    thread_local bool tried = false;
    if (tried) return cached;
    tried = true;
    std::string error;
    auto data = SkeletonData::Load(DataFolder::PathOf("Animations/Stickman.json"), error);
    if (!data) {
        Log::Error(error);
        return nullptr;
    }
    cached = std::make_shared<const SkeletonData>(std::move(*data));
    return cached;
}

} // namespace vf
