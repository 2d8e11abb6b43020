// Resizes its object to what the layout group on it needs (a scroll list's content grows with its
// rows). The canvas walk calls Fit before it places the object, so the group lays out in the new size.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace vf {

class LayoutGroup;
class RectTransform;

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the rect's size on the fitted axes to the group's preferred size; nothing without a group.
    void Fit(RectTransform& rect, const LayoutGroup* layout, const Rect& parentArea) const;
};

} // namespace vf
