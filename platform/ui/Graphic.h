// Base of everything an interface draws in its object's rect (images, text). The UI render pass draws
// graphics in hierarchy order, children over parents and later siblings over earlier ones; the event
// system hit-tests those with raycastTarget. A graphic on an inactive object, or disabled, is neither
// drawn nor hit; a fully transparent one is still hit (invisible touch areas rely on that).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class RectTransform;
class UiBatch;
struct UiNode;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;

    // The colour a selectable's transition multiplies in, on top of `color`.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // color * tint, with the opacity of the groups above (node.alpha).
    Color FinalColor(float groupAlpha) const;

    // Appends the graphic's drawing for the placement the canvas walk computed.
    virtual void Draw(UiBatch& batch, const UiNode& node) const = 0;

private:
    Color tint_ = Color::White();
};

} // namespace vf
