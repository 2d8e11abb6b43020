#include "progression/FaceData.h"

#include "services/FireBaseController.h"

namespace vf {

void FaceData::UnLock() {
    LockItem::UnLock();
    FireBaseController::PushEventUnlockSkinSuccess(Name);
}

} // namespace vf
