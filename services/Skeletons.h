// The stick-figure skeleton with its animations (data/Animations/Stickman.json), loaded once.
#pragma once

#include <memory>

namespace vf {

class SkeletonData;

namespace Skeletons {
std::shared_ptr<const SkeletonData> Stickman();
} // namespace Skeletons

} // namespace vf
