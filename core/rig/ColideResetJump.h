// A growth pick-up: the first fighter part (layer 9 or 11) that enters it makes that fighter 1.3
// times bigger, once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class ColideResetJump final : public Component {
public:
    bool mutation = true;
    Ref<GameObject> Stickman;

    void OnTriggerEnter2D(Collider2D* other) override;
};

} // namespace vf
