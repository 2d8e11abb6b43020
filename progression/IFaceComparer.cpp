/*
 * Orders faces by lock state first and looks at the asset name only when both are open or both
 * closed.
 */
#include "progression/IFaceComparer.h"

#include "platform/store/PlayerPrefs.h"

namespace vf {
namespace {

bool IsClosed(const FaceData& face) {
    return face.LockAtStart && PlayerPrefs::GetInt(face.PlayerPrefKey, LockItem::LOCKED) == LockItem::LOCKED;
}

} // namespace

int IFaceComparer::Compare(const FaceData& x, const FaceData& y) const {
    bool xClosed = IsClosed(x);
    bool yClosed = IsClosed(y);
    if (xClosed && !yClosed) return 1;
    if (!xClosed && yClosed) return -1;
    int byName = x.assetName.compare(y.assetName);
    // Folds the result of compare, which may be any integer, into -1, 0 or 1.
    return byName < 0 ? -1 : byName > 0 ? 1 : 0;
}

} // namespace vf
