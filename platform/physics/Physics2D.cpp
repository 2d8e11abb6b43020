/*
 * Looks up the current runtime's world on each call, creating it on first use.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Runtime.h"

namespace vf {

PhysicsWorld& Physics2D::world() { return PhysicsWorld::Of(Runtime::Current()); }

} // namespace vf
