/*
 * Start copies the component's colour lists to the shared ones, and unequal lengths only log a
 * warning.
 */
#include "core/appearance/SkinColorController.h"

#include "platform/core/Log.h"

namespace vf {

void SkinColorController::Start() {
    BodyColors = bodyColors;
    OutlineColors = outlineColors;
    if (BodyColors.size() != OutlineColors.size()) Log::Warning("SkinColorController  ERROR: not same body and outline number");
}

} // namespace vf
