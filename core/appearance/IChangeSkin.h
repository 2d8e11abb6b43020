// A face element that changes with the chosen face: a sprite taking the face's picture, or
// objects switched on.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class FaceData;
class GameObject;
class SpriteRenderer;

class IChangeSkin : public Component {
public:
    virtual void SetSkin(const FaceData& faceData) = 0;
};

class ChangeSpriteSkin final : public IChangeSkin {
public:
    Ref<SpriteRenderer> faceRender;
    void SetSkin(const FaceData& faceData) override;
};

class ActiveElementSkin final : public IChangeSkin {
public:
    std::vector<GameObject*> elements;
    void SetSkin(const FaceData& faceData) override;
};

} // namespace vf
