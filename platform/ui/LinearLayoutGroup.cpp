/*
 * Places children one after another along a main axis, and aligns each one separately on the cross
 * axis. One routine serves rows and columns: vertical_ picks the axes, and the matching
 * controlChild flags decide whether a child keeps its size or is given one.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace vf {
namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

void LinearLayoutGroup::Apply(const Rect& ownRect) {
    const auto& children = LayoutChildren();
    if (children.empty()) return;
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    Vector2 inner{ownRect.width - padding.horizontal(), ownRect.height - padding.vertical()};
    float count = static_cast<float>(children.size());
    float gaps = spacing * (count - 1);
    // With 320 inside, 3 children and spacing 10, each share is (320 - 20) / 3 = 100. It stops at
    // 0 when the gaps alone exceed the space.
    float share = std::max(0.0f, (Along(inner, main) - gaps) / count);

    float total = gaps;
    // The full length must be known before the first child is placed, since the alignment offset
    // depends on it.
    for (RectTransform* child : children) total += controlMain ? share : Along(ChildSize(child, ownRect), main);
    float position = StartOffset(main, total, ownRect);
    for (RectTransform* child : children) {
        Vector2 size = ChildSize(child, ownRect);
        float length = controlMain ? share : Along(size, main);
        float breadth = controlCross ? std::max(0.0f, Along(inner, cross)) : Along(size, cross);
        SetChildAlongAxis(child, main, position, length);
        SetChildAlongAxis(child, cross, StartOffset(cross, breadth, ownRect), breadth);
        position += length + spacing;
    }
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const auto& children = LayoutChildren();
    int main = vertical_ ? 1 : 0;
    float length = 0, breadth = 0;
    Rect area;
    if (auto* rt = GetComponent<RectTransform>()) area = rt->rect();
    for (RectTransform* child : children) {
        Vector2 size = ChildSize(child, area);
        length += Along(size, main);
        breadth = std::max(breadth, Along(size, 1 - main));
    }
    // The check keeps the unsigned size() - 1 from wrapping; an empty group reports just its
    // padding.
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
    return vertical_ ? Vector2{breadth + padding.horizontal(), length + padding.vertical()}
                     : Vector2{length + padding.horizontal(), breadth + padding.vertical()};
}

} // namespace vf
