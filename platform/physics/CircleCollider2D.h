// A circle collider around its offset; under non-uniform scale it takes the larger axis.
#pragma once

#include "platform/physics/Collider2D.h"

namespace vf {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(std::vector<Shape>& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace vf
