// A simple follower of one object, moved once per physics step.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class GameObject;

class camerafollow final : public Component {
public:
    GameObject* Joueur = nullptr;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;

    void FixedUpdate() override;
};

} // namespace vf
