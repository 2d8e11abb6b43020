// On an explosion: shows its knock-back zone whenever the explosion is shown.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class GameObject;

class explsionActiveKnockBack final : public Component {
public:
    GameObject* KnockBack = nullptr;

    void OnEnable() override;
};

} // namespace vf
