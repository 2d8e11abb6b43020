// Turns a bracket place's question mark to its half of the bracket when the place is created:
// IsLeft for the left half, mirrored on the right.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class TournamentAvatar;

class AvatarHelper final : public Component {
public:
    bool IsLeft = true;
    Ref<TournamentAvatar> avatar;

    void Awake() override;
};

} // namespace vf
