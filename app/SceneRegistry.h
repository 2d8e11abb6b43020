// The game's four scenes by index: home, selection, tournament bracket and fight.
#pragma once

namespace vf {

class SceneManager;

namespace SceneRegistry {
void RegisterScenes(SceneManager& scenes);
} // namespace SceneRegistry

} // namespace vf
