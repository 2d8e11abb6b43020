/*
 * Applies a chosen face either by handing its picture to a renderer or by switching objects on;
 * nothing here switches them off again.
 */
#include "core/appearance/IChangeSkin.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "progression/FaceData.h"

namespace vf {

void ChangeSpriteSkin::SetSkin(const FaceData& faceData) {
    if (!faceRender) return;
    faceRender->shape = SpriteShape::Drawing;
    faceRender->drawing = faceData.FaceSprite;
}

void ActiveElementSkin::SetSkin(const FaceData&) {
    for (GameObject* element : elements)
        if (element) element->SetActive(true);
}

} // namespace vf
