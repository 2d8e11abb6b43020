/*
 * Applies Speed on each Update without scaling it by elapsed time.
 */
#include "arenas/props/Rotate.h"

#include "platform/core/GameObject.h"

namespace vf {

void Rotate::Update() { transform()->Rotate(Speed); }

} // namespace vf
