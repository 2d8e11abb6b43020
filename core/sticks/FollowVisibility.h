// Shows an interface image exactly while another one is shown (a stick's ring follows its
// background).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Image;

class FollowVisibility final : public Component {
public:
    Ref<Image> source;

    void LateUpdate() override;
};

} // namespace vf
