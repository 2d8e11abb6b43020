// A weak reference to a runtime object. Reads as empty once the object has been destroyed, so
// links set up with a scene (a fighter's body parts, a dialog's buttons) never dangle. Components
// hold their links to other objects this way.
#pragma once

#include <type_traits>

#include "platform/core/Object.h"

namespace vf {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = object->Slot();
            generation_ = object->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (slot_ && slot_->generation == generation_) return static_cast<T*>(slot_->object);
        return nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Reads as the object, or null once it is gone, so a link is used like a pointer.
    operator T*() const { return Get(); }
    void Reset() { slot_ = nullptr; generation_ = 0; }

private:
    HandleSlot* slot_ = nullptr;
    uint32_t generation_ = 0;
};

} // namespace vf
