// The face on a fighter's head: the catalogue face's picture, the head outline (hidden for faces
// that cover the whole head) and the special face's decoration.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class SpriteRenderer;
class Transform;

class CharacterFace final : public Component {
public:
    Ref<Transform> FaceHolder;
    Ref<SpriteRenderer> headOutLine;
    Ref<GameObject> GokuTocdai;
    int TestFaceIndex = 1;

    void SetFace(int faceIndex);
    void TestFace() { SetFace(TestFaceIndex); }
    int currentFace() const { return current_; }

private:
    int current_ = -1;
};

} // namespace vf
