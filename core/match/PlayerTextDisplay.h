// Which labels name the fighters: "P1" and "P2" in Versus, "YOU" and "CPU" otherwise.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class GameObject;

class PlayerTextDisplay final : public Component {
public:
    GameObject* player1 = nullptr; // Versus labels
    GameObject* player = nullptr;  // one-player labels

    void Awake() override;
};

} // namespace vf
