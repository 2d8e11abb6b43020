// On an explosion: shows its knock-back zone whenever the explosion is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class explsionActiveKnockBack final : public Component {
public:
    Ref<GameObject> KnockBack;

    void OnEnable() override;
};

} // namespace vf
