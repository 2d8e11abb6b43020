// What the application shell needs to know about the game: its options, how it loads its content
// and registers its scenes, and which scene comes first.
#pragma once

#include "platform/app/Application.h"

namespace vf::VexfoldGame {

GameDefinition Definition();
// Loads and checks the content every run needs (sounds, arenas, pictures, catalogue, the fighter rig
// and combat tuning, the skeleton, the weapons, the outbound links) and that the files agree with one another; false
// when a file is missing or broken (every problem already reported).
bool LoadContent(Runtime& runtime, bool headless);

} // namespace vf::VexfoldGame
