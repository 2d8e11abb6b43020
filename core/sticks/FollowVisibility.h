// Shows an interface image exactly while another one is shown (a stick's ring follows its
// background).
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Image;

class FollowVisibility final : public Component {
public:
    Image* source = nullptr;

    void LateUpdate() override;
};

} // namespace vf
