/*
 * Acquires a handle slot for each object at construction and releases it at destruction.
 */
#include "platform/core/Object.h"

#include "platform/core/Runtime.h"

namespace vf {
namespace {
thread_local uint32_t t_nextInstanceId = 1;
}

Object::Object()
    : slot_(Runtime::Current().handles().Acquire(this)), generation_(slot_->generation),
      instanceId_(t_nextInstanceId++) {}

Object::~Object() {
    // Without a current runtime the release is skipped.
    if (auto* rt = Runtime::CurrentOrNull()) rt->handles().Release(slot_);
}

} // namespace vf
