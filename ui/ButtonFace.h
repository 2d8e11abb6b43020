// One face of the face picker: its picture and the marks a closed face shows (a dark cover, and the
// way to open it: a coin price or a video).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class FaceData;
class Image;
class Text;

class ButtonFace final : public Component {
public:
    Ref<Image> faceImage;
    // The head the face is drawn on, in the colour of the fighter being dressed.
    Ref<Image> head;
    Ref<GameObject> LockBlack;
    // Holds the face picture; the picker's marker goes in it, behind the face.
    Ref<GameObject> Select;
    Ref<GameObject> LockCoin;
    Ref<GameObject> LockVideo;
    Ref<Text> priceText;

    // The face's picture and its lock marks as they are now.
    void SetFaceData(const FaceData& face);
};

} // namespace vf
