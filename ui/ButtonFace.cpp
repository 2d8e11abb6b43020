/*
 * Copies a face's picture, price and lock state into the button's widgets; nothing here follows
 * later changes, so SetFaceData must be called again after an unlock.
 */
#include "ui/ButtonFace.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FaceData.h"

namespace vf {

void ButtonFace::SetFaceData(const FaceData& face) {
    const bool locked = face.IsLocked();
    if (LockBlack) LockBlack->SetActive(locked);
    // Both marks also need the lock itself, so an opened face shows neither, whatever its lockType
    // still says.
    if (LockCoin) LockCoin->SetActive(locked && face.lockType == LockItem::LockType::Coin);
    if (LockVideo) LockVideo->SetActive(locked && face.lockType == LockItem::LockType::Video);
    if (priceText) priceText->text = std::to_string(face.Price);
    if (faceImage) faceImage->drawing = face.Icon;
}

} // namespace vf
