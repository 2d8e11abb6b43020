// Child switches used wherever one of several children is shown (weapons in a fighter's hand,
// backgrounds of the arenas).
#pragma once

namespace vf {

class Transform;

namespace TransformUtil {
// Activates child `index` and deactivates all the others. An index out of range changes nothing
// and logs "TRANSFORMUTIL setchild ERROR: out of range! Index = <index>".
void ActiveChild(Transform* t, int index);
void DeactiveAllChilds(Transform* t);
} // namespace TransformUtil

} // namespace vf
