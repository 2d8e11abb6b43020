// A simple follower of one object, moved once per physics step.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class camerafollow final : public Component {
public:
    Ref<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;

    void FixedUpdate() override;
};

} // namespace vf
