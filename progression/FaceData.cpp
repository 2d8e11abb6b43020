/*
 * Keeps one unlock event per thread and raises it after the base class's UnLock has run.
 */
#include "progression/FaceData.h"

namespace vf {

Event<const FaceData&>& FaceData::OnUnlocked() {
    thread_local Event<const FaceData&> event;
    return event;
}

void FaceData::UnLock() {
    LockItem::UnLock();
    OnUnlocked().Raise(*this);
}

} // namespace vf
