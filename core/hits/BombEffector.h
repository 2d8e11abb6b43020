// Shows an effect (Effet) whenever its own object is shown: a blast's fire and smoke.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class BombEffector final : public Component {
public:
    Ref<GameObject> Effet;

    void OnEnable() override;
};

} // namespace vf
