// Shows a shot's burst (sparks, a puff, a blast) where the shot went: restarted at that point
// unless it is still playing from the last time.
#pragma once

namespace vf {

class GameObject;
class Transform;

namespace ShotBurst {
void Show(GameObject* burst, const Transform* at);
} // namespace ShotBurst

} // namespace vf
