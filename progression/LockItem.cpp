/*
 * Answers from LockAtStart first, so an item that starts open never reads the store.
 */
#include "progression/LockItem.h"

#include "platform/store/PlayerPrefs.h"

namespace vf {

bool LockItem::IsLocked() const { return LockAtStart && PlayerPrefs::GetInt(PlayerPrefKey, LOCKED) == LOCKED; }

void LockItem::UnLock() { PlayerPrefs::SetInt(PlayerPrefKey, UN_LOCKED); }

} // namespace vf
