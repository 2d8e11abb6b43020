// Keeps an object upright at a fixed height above another one (the charge bar over a fighter's
// chest), leaving its scale to whoever sets it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Transform;

class FollowAbove final : public Component {
public:
    Ref<Transform> target;
    float height = 1.5f;

    void LateUpdate() override;
};

} // namespace vf
