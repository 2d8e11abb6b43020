// Which labels name the fighters: "P1" and "P2" in Versus, "YOU" and "CPU" otherwise.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class PlayerTextDisplay final : public Component {
public:
    Ref<GameObject> player1; // Versus labels
    Ref<GameObject> player;  // one-player labels

    void Awake() override;
};

} // namespace vf
