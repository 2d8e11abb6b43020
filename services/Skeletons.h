// The stick-figure skeleton with its animations (data/Animations/Stickman.json), loaded once per
// game thread. Start-up calls LoadStickman() and stops with its error when the file is missing or
// broken; Stickman() serves the figures afterwards.
#pragma once

#include <memory>

#include "platform/core/Result.h"

namespace vf {

class SkeletonData;

namespace Skeletons {
Result<std::shared_ptr<const SkeletonData>> LoadStickman();
// As LoadStickman, but an error is logged (once) and gives null.
std::shared_ptr<const SkeletonData> Stickman();
} // namespace Skeletons

} // namespace vf
