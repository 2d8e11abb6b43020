/*
 * Gives a fighter a face from the catalogue by index, switching its drawing, the head outline and
 * one extra object together; a bad index or missing catalogue is logged and leaves the present
 * face untouched.
 */
#include "core/appearance/CharacterFace.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "progression/Constants.h"
#include "progression/GameData.h"

namespace vf {

void CharacterFace::SetFace(int faceIndex) {
    GameData* data = GameData::Instance();
    if (!data || faceIndex < 0 || faceIndex >= static_cast<int>(data->Faces.size())) {
        Log::Error("CharacterFace: face index " + std::to_string(faceIndex) + " is not in the catalogue");
        return;
    }
    const FaceData& face = data->Faces[static_cast<size_t>(faceIndex)];
    if (FaceHolder)
        if (auto* sprite = FaceHolder->gameObject()->GetComponent<SpriteRenderer>()) {
            sprite->shape = SpriteShape::Drawing; // the holder keeps its size: the head's square
            sprite->drawing = face.FaceSprite;
        }
    if (headOutLine) headOutLine->SetEnabled(!face.FullHead);
    // Set for every face, so changing away from that index also switches the object off.
    if (GokuTocdai) GokuTocdai->SetActive(faceIndex == Constants::GOKU_TOCDAI_INDEX);
    current_ = faceIndex;
}

} // namespace vf
