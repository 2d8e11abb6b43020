// Base of everything that lives in the runtime's object world (game objects and components).
// Gives each object a handle slot so that Ref<T> can tell when it has been destroyed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Handle.h"

namespace vf {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleSlot* Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    uint32_t InstanceId() const { return instanceId_; }

private:
    HandleSlot* slot_;
    uint32_t generation_;
    uint32_t instanceId_;
};

} // namespace vf
