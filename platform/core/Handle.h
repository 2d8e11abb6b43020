// Stable slots that let references detect a destroyed object instead of dangling. Every runtime
// object owns one slot; destroying the object bumps the slot's generation, so an old Ref<T> reads
// as empty. Slots are never freed while their table lives, only reused with a new generation.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace vf {

class Object;

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

class HandleTable {
public:
    HandleSlot* Acquire(Object* object) {
        HandleSlot* slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = &slots_.emplace_back();
        }
        slot->object = object;
        return slot;
    }
    void Release(HandleSlot* slot) {
        slot->object = nullptr;
        ++slot->generation;
        free_.push_back(slot);
    }

private:
    std::deque<HandleSlot> slots_; // deque keeps slot addresses stable as it grows
    std::vector<HandleSlot*> free_;
};

} // namespace vf
