// The fighter the menus show, made from the fight's rig: every body part and joint piece the fight
// draws, bent into a guard stance (legs apart, the weapon arm raised in front), so a preview is the
// fighter that will walk into the arena.
#pragma once

#include "ui/FighterFigure.h"

namespace vf {

struct RigTuning;

namespace PreviewFigure {
FighterFigure FromRig(const RigTuning& rig);
} // namespace PreviewFigure

} // namespace vf
