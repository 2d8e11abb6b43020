// A crumbling block: the first touch starts it shrinking about its centre, and it is gone some 350
// steps later. Its scale is (time, time / 2.96, time) while it shrinks, so a block is built at that
// scale with time at its start value. Enabled again (a pooled falling block), it is whole and at rest.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class chutebloc final : public Component {
public:
    // The time a touch gives it, and the scale it stands at before it is touched.
    static constexpr float kStartTime = 7.0592f;
    static constexpr Vector3 WholeScale() { return {kStartTime, kStartTime / 2.96f, kStartTime}; }

    float time = 0; // remaining size; 0 until touched

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace vf
