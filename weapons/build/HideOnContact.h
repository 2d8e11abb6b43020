// On a thrown skill object (a knife, a flying fist): the first solid contact it makes hides it on
// the next physics step, which frees it for its pool. The step's wait lets every component of the
// object (its hit) see the contact first.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class HideOnContact final : public Component {
public:
    void OnEnable() override { touched_ = false; }
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D&) override { touched_ = true; }

private:
    bool touched_ = false;
};

} // namespace vf
