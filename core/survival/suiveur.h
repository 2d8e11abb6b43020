// A follower: each physics step it is pulled toward its target and settles `delay` units above
// it. The Survival health bar rides on one, over fighter 1's head.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class suiveur final : public Component {
public:
    Ref<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    float delay = 2.2f;
    float speed = 12;

    void FixedUpdate() override;
};

} // namespace vf
