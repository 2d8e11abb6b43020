// What the application shell needs to know about the game: its options, how it loads its content
// and registers its scenes, and which scene comes first.
#pragma once

#include "platform/app/Application.h"

namespace vf::VexfoldGame {

GameDefinition Definition();
// Loads and checks the content every run needs (sounds, catalogue, arenas, the fighter rig, the
// weapons); false when a data file is broken (already reported).
bool LoadContent(Runtime& runtime, bool headless);

} // namespace vf::VexfoldGame
