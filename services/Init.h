// Start-up of the services, in the first scene: starts the ad network and has the analytics back
// end check its dependencies.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Init final : public Component {
public:
    void Start() override;
};

} // namespace vf
