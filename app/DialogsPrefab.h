// The game's dialogs on the services object: a canvas above every screen, the DialogManager with a
// template for each dialog the game has, and the back key's step in each scene when no dialog is
// open.
#pragma once

namespace vf {

class GameObject;

namespace DialogsPrefab {
void Build(GameObject* servicesRoot);
} // namespace DialogsPrefab

} // namespace vf
