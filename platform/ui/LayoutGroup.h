// Base of the components that place their object's active children (rows, columns, grids). The canvas
// walk calls Apply every frame before it visits the children; children that are already in place are
// left untouched, so a still layout costs no writes. Children are anchored to the group's top-left
// corner and positioned with SetInsetAndSizeFromParentEdge.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/TextAnchor.h"

namespace vf {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside the group's rect (relative to its pivot).
    virtual void Apply(const Rect& ownRect) = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;
    // Lays out at once instead of waiting for the next walk.
    void LayoutNow();

protected:
    // Active children that have a RectTransform, in order (a reused buffer).
    const std::vector<RectTransform*>& LayoutChildren() const;
    // Inset of the children's block from the left (axis 0) or top (axis 1) edge.
    float StartOffset(int axis, float requiredSpace, const Rect& ownRect) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float inset, float size);
    // The child's current size in this group's rect.
    static Vector2 ChildSize(const RectTransform* child, const Rect& ownRect);

private:
    mutable std::vector<RectTransform*> children_;
};

} // namespace vf
