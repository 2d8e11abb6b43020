/*
 * Turns finger drags, leftover speed and pull-back into a new anchored position for the content.
 * OnBeginDrag stores where the finger and the content were, OnDrag places the content from that
 * pair, and LateUpdate moves it when no drag is on, or measures its speed while one is.
 * ContentBounds and ViewBounds give both rects in viewport space; CalculateOffset and the
 * normalized position are worked out from these two. LateUpdate ends by comparing bounds and
 * position with the last ones it reported and raises onValueChanged on a difference.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace vf {
namespace {

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of an elastic overshoot: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result keeps the sign of the overshoot and stays below the view size: 100 units out in a
    // 400 unit view gives 1 - 1 / 1.1375 = 0.121, so about 48 units.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped approach to a target (the pull-back of an elastic overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any dt from zero up, so a long frame
    // cannot make the motion blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        // The leftover speed goes too, or it would carry the content past the target in the next
        // frame.
        velocity = 0;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }

void ScrollRect::SetContent(RectTransform* rect) { content_ = rect; }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* view) {
    viewport_ = view;
    if (view && !view->GetComponent<RectMask>()) view->gameObject()->AddComponent<RectMask>();
}

void ScrollRect::Awake() {
    RectTransform* view = RectTransform::Ensure(gameObject());
    if (!viewport_ && !view->GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.x, r.y}, {r.Right(), r.Bottom()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* viewRect = viewport();
    if (!c || !viewRect) return {};
    // Going through screen space lets the content sit at any depth below the viewport, with its
    // own scale and rotation.
    auto toView = viewRect->LocalToScreen().Inverse();
    if (!toView) return {};
    Affine2D contentToView = *toView * c->LocalToScreen();
    Rect r = c->rect();
    Vector2 corners[4] = {contentToView.Apply({r.x, r.y}), contentToView.Apply({r.x, r.Bottom()}),
                          contentToView.Apply({r.Right(), r.Bottom()}), contentToView.Apply({r.Right(), r.y})};
    Bounds b{corners[0], corners[0]};
    for (Vector2 p : corners) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot, so it rests still.
    Bounds view = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = On(view.size(), axis) - On(b.size(), axis);
        if (excess <= 0) continue;
        // A view 400 high and content 300 high leave an excess of 100: with pivot y 1 the bottom
        // goes down by 100 and the top stays, with 0.5 each end moves by 50.
        On(b.min, axis) -= excess * On(pivot, axis);
        On(b.max, axis) += excess * (1 - On(pivot, axis));
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = On(c.min, axis) + On(delta, axis), max = On(c.max, axis) + On(delta, axis);
        if (axis == 0) {
            if (min > view.min.x) offset.x = view.min.x - min;
            else if (max < view.max.x) offset.x = view.max.x - max;
        } else {
            // The top end wins when both are out: lists start at the top.
            if (max < view.max.y) offset.y = view.max.y - max;
            else if (min > view.min.y) offset.y = view.min.y - min;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::ScrollToShow(const Rect& screenRect) {
    RectTransform* c = content_.Get();
    RectTransform* view = viewport();
    if (!c || !view) return;
    const auto corners = view->GetWorldCorners();
    const Vector2 low = corners[0], high = corners[2];
    // Screen and canvas units are the same, so the screen shortfall is the content's move.
    auto shift = [](float min, float max, float viewMin, float viewMax) {
        // A rect longer than the view is lined up at its left or bottom end. Otherwise a view from
        // 100 to 500 and a rect from 480 to 560 give 500 - 560 = -60.
        if (max - min > viewMax - viewMin || min < viewMin) return viewMin - min;
        if (max > viewMax) return viewMax - max;
        return 0.0f;
    };
    Vector2 move{shift(screenRect.x, screenRect.Right(), low.x, high.x),
                 shift(screenRect.y, screenRect.Bottom(), low.y, high.y)};
    StopMovement();
    SetContentAnchoredPosition(c->anchoredPosition() + move);
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = On(c.size(), axis) - On(view.size(), axis);
        float past = On(view.min, axis) - On(c.min, axis);
        // With 1000 units of content in a 400 unit view, 600 are hidden; a content edge 150 below
        // the view's gives 150 / 600 = 0.25. Nothing hidden would mean dividing by zero, so the
        // answer is then plain 0 or 1.
        On(result, axis) = hidden <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    if (movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    Bounds view = ViewBounds(), bounds = ContentBounds();
    float hidden = On(bounds.size(), axis) - On(view.size(), axis);
    // The inverse of normalizedPosition: 0.25 with 600 hidden puts the content's low edge 150
    // below the view's.
    float wantedMin = On(view.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    On(position, axis) += wantedMin - On(bounds.min, axis);
    // Written directly, not through SetContentAnchoredPosition, so an axis with scrolling turned
    // off can still be placed from code.
    if (position != c->anchoredPosition()) c->SetAnchoredPosition(position);
    On(velocity_, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content_.Get();
    if (!c || !RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position, pointerStartLocal_))
        return;
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content_.Get();
    Vector2 local;
    if (!dragging_ || !c || !RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position, local))
        return;
    // Measured from the start of the drag, not from the last event, so the resistance applied
    // below does not build up from event to event.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        // The offset has just put the content back at the edge; this lets it out again by the
        // reduced amount, so a finger 100 past the end of a 400 unit view shows about 48.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    float dt = Runtime::Current().unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(velocity_, axis);
            if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
                float now = On(position, axis);
                On(position, axis) = SmoothDamp(now, now + On(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown the same at any frame rate: at 0.135, a speed
                // of 1000 is down to 135 after one second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                On(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has not moved yet, so the planned step is passed as the delta and cut
            // back to the edge before it is written.
            Vector2 clamp = CalculateOffset(position - c->anchoredPosition());
            position += clamp;
            // Coasting into an end stops there.
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Needs previousPosition_ from an earlier pass, so this has to stay ahead of the block
        // below that overwrites it.
        Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Smooths the speed over several frames: at 60 frames per second each takes a sixth of the
        // difference, and a frame of 0.1 s or longer takes all of it.
        float blend = Mathf::Clamp01(dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * blend;
    }
    Bounds view = ViewBounds(), bounds = ContentBounds();
    Vector2 position = c->anchoredPosition();
    if (!havePrevious_ || view != previousView_ || bounds != previousContent_ || position != previousPosition_) {
        previousView_ = view;
        previousContent_ = bounds;
        previousPosition_ = position;
        havePrevious_ = true;
        onValueChanged.Raise(normalizedPosition());
    }
}

} // namespace vf
