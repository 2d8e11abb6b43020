// A capsule collider: a box between two half circles, filling `size` along its direction, made as
// one rounded shape (a thin core with the radius around it) so a limb is one fixture. When the size
// is no longer along its direction than across, it is a circle of the smaller side.
#pragma once

#include "platform/physics/Collider2D.h"

namespace vf {

enum class CapsuleDirection2D : uint8_t { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildShapes(std::vector<Shape>& out) const override;

private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace vf
