// A box collider centred on its offset; a positive edge radius rounds its corners and grows it
// by that radius on every side.
#pragma once

#include "platform/physics/Collider2D.h"

namespace vf {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    void BuildShapes(std::vector<Shape>& out) const override;

private:
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};

} // namespace vf
