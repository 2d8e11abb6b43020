// Stops a shuttle when the match ends: the first frame the match controller's STOP is found set,
// the MovibleObject on the same object is disabled for good.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class MovibleObject;

class StopMoveWhenGameEnd final : public Component {
public:
    Ref<MovibleObject> moveObject;
    bool end = false;

    void Awake() override;
    void Update() override;
};

} // namespace vf
