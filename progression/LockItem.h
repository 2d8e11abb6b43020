// A catalogue record that may start closed and is opened for coins or a video. Its lock state
// lives only in the settings store under PlayerPrefKey and is read afresh at every question.
#pragma once

#include <string>

#include "progression/ILock.h"
#include "progression/Item.h"

namespace vf {

class LockItem : public Item, public ILock {
public:
    // The values stored under PlayerPrefKey.
    static constexpr int LOCKED = 0;
    static constexpr int UN_LOCKED = 1;

    enum class LockType { Coin = 0, Video = 1 };

    int Price = 100;
    bool LockAtStart = false; // false: always open, whatever the store holds
    LockType lockType = LockType::Coin;
    std::string PlayerPrefKey;

    bool IsLocked() const final;
    // Marks the item open; the caller has already taken the coins or shown the video.
    void UnLock() override;

protected:
    LockItem() = default;
    LockItem(const LockItem&) = default;
    LockItem& operator=(const LockItem&) = default;
};

} // namespace vf
