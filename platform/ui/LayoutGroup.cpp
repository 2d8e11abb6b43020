/*
 * Gives layout groups their shared steps: collecting the children that take part, finding where
 * their block starts, and setting each child's inset and size from the left or top edge.
 * Subclasses combine these in Apply.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vf {

void LayoutGroup::LayoutNow() {
    if (auto* rt = GetComponent<RectTransform>()) Apply(rt->rect());
}

// Each call refills the same buffer, so a returned reference shows the new contents after the next
// call.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf() || object->IsDestroyRequested()) continue;
        if (auto* rt = object->GetComponent<RectTransform>()) children_.push_back(rt);
    }
    return children_;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace, const Rect& ownRect) const {
    // Relies on TextAnchor listing three columns per row, top row first: index 5 gives 1 across
    // and 0.5 down.
    int index = static_cast<int>(childAlignment);
    // Fractions from the left and from the top, the way insets are measured.
    float alignment = axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
    float available = axis == 0 ? ownRect.width : ownRect.height;
    float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    // Width 300, paddings of 10 and a centred block of 100 give 10 + (300 - 120) * 0.5 = 100.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float inset, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, inset,
                                         size);
}

Vector2 LayoutGroup::ChildSize(const RectTransform* child, const Rect& ownRect) {
    return child->RectIn(ownRect).Size();
}

} // namespace vf
