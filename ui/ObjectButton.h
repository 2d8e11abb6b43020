// A scene object that answers a press like a button: a pointer going down over the object's
// collider, as the main camera sees it, raises onClick. A press that lands on the interface belongs
// to the interface and is not passed on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace vf {

class ObjectButton final : public Component {
public:
    Event<> onClick;

    void Update() override;
};

} // namespace vf
