// The objects that live for the whole run: session, scene loader with its loading screen, sound
// and music. Every scene builds a copy; the first one built wins and any later copy removes itself
// (the singletons' rule), so a run can start in any scene.
#pragma once

namespace vf {

class GameObject;

namespace ServicesPrefab {
GameObject* Build();
} // namespace ServicesPrefab

} // namespace vf
