// A scrolling view: the content rect (usually a child of the viewport, sized by a layout group and a
// ContentSizeFitter) follows a dragging finger, keeps coasting with inertia when let go, and is held
// inside the viewport: Clamped stops at the ends, Elastic lets it overshoot with resistance and pulls
// it back, Unrestricted does neither. The viewport (this object unless set) gets a RectMask, so
// content outside it is neither drawn nor touched. Runs in LateUpdate on unscaled time.
//
// The normalized position is 0..1 per axis: (0, 0) shows the content's bottom-left end, y = 1 its top.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds the pull-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second of coasting
    // Raised with the normalized position whenever the content moved or the bounds changed.
    Event<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    // The viewport gets a RectMask when it has none.
    void SetViewport(RectTransform* viewport);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    // Moves the content, along the axes it scrolls, just enough for a screen rect (a control the
    // keys' focus went to) to lie inside the viewport, and stops any coasting.
    void ScrollToShow(const Rect& screenRect);
    bool isDragging() const { return dragging_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds() const;
    // The content's rect in viewport space, grown to the view's size when smaller.
    Bounds ContentBounds() const;
    // How far the content must move to be back within bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Bounds previousContent_, previousView_;
    bool havePrevious_ = false;
};

} // namespace vf
