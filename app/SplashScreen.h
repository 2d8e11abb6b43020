// Builds the title card shown once when the game starts: the two fighters crossing weapons under
// the game's name.
#pragma once

namespace vf {

class GameObject;

namespace SplashScreen {
GameObject* Build();
} // namespace SplashScreen

} // namespace vf
