/*
 * Works out an interface object's rect and place from its anchors, pivot, size delta and anchored
 * position against the parent's rect, or the screen's for a root. Setters change those fields and
 * go through Sync, which writes the resulting place to the Transform; `lastWritten_` keeps what
 * the Transform then held, so that anchoredPosition() can measure later moves. Rects and matrices
 * are computed anew from the chain of parents on each call, so they follow a resized parent at
 * once, while the Transform waits for the next sync.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Screen.h"

namespace vf {
namespace {

constexpr Rect kScreenRect{0, 0, Screen::width, Screen::height};

float& AxisOf(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
float AxisOf(const Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

} // namespace

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    if (!written_) Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    if (!written_) return anchoredPosition_;
    // A move made on the Transform since the last write counts as a move of the anchored position.
    return anchoredPosition_ + (transform()->localPosition().xy() - lastWritten_);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Sync();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Sync();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    // Takes the Transform's present place as the new baseline. Without this, a move of 10 made on
    // the Transform would be added to the value just set, and 50 would read as 60.
    if (written_) lastWritten_ = transform()->localPosition().xy();
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the minimum corner and leaves offsetMax where it is. With size 100, pivot 0.5 and position
// 0, going from -50 to -30 gives size 80 and position 10, which still ends at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 change = value - offsetMin();
    sizeDelta_ -= change;
    SetAnchoredPosition(anchoredPosition() + Vector2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - offsetMax();
    sizeDelta_ += change;
    SetAnchoredPosition(anchoredPosition() + Vector2{change.x * pivot_.x, change.y * pivot_.y});
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float pivot = AxisOf(pivot_, axis);
    Vector2 position = anchoredPosition();
    // The anchored position places the pivot, so the part of the size between pivot and edge is
    // added to the inset. From the right, inset 10 and size 100 with pivot 0.5 give -60.
    float offset = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    // Layout groups call this every frame: nothing to do when the child is already in place.
    if (AxisOf(anchorMin_, axis) == anchor && AxisOf(anchorMax_, axis) == anchor && AxisOf(sizeDelta_, axis) == size &&
        AxisOf(position, axis) == offset)
        return;
    AxisOf(anchorMin_, axis) = anchor;
    AxisOf(anchorMax_, axis) = anchor;
    AxisOf(sizeDelta_, axis) = size;
    AxisOf(position, axis) = offset;
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    float parentSize = AxisOf(ParentRect().Size(), axis);
    // The anchors already span part of the parent; the delta is the rest. Under a parent 400 wide
    // with anchors 0.25 and 0.75, a size of 250 needs 250 - 200 = 50.
    float delta = size - parentSize * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis));
    if (AxisOf(sizeDelta_, axis) == delta) return;
    AxisOf(sizeDelta_, axis) = delta;
    Sync();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    SetAnchoredPosition({});
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    // Looks no further than the direct parent; one without a RectTransform makes this rect a root,
    // measured against the screen.
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRect();
    return parent ? parent->rect() : kScreenRect;
}

Rect RectTransform::RectIn(const Rect& parentArea) const {
    float width = parentArea.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float height = parentArea.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The pivot is the origin of the rect's own space: width 200 with pivot 0.25 runs from -50 to
    // 150.
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

Vector2 RectTransform::LocalPositionIn(const Rect& parentArea) const {
    // The point between the anchors that the pivot sits on when the anchored position is zero.
    Vector2 reference{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                      anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return Vector2{parentArea.x + parentArea.width * reference.x, parentArea.y + parentArea.height * reference.y} +
           anchoredPosition();
}

Affine2D RectTransform::LocalMatrixIn(const Rect& parentArea) const {
    Vector3 scale = transform()->localScale();
    return Affine2D::TRS(LocalPositionIn(parentArea), transform()->localEulerZ(), {scale.x, scale.y});
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Affine2D RectTransform::LocalToScreen() const {
    RectTransform* parent = parentRect();
    if (!parent) return LocalMatrixIn(kScreenRect);
    // The rightmost matrix applies first: from this space to the parent's, then on up to the
    // screen.
    return parent->LocalToScreen() * LocalMatrixIn(parent->rect());
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2D toScreen = LocalToScreen();
    Rect r = rect();
    return {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x, r.Bottom()}), toScreen.Apply({r.Right(), r.Bottom()}),
            toScreen.Apply({r.Right(), r.y})};
}

Vector2 RectTransform::ScreenCenter() const { return LocalToScreen().Apply(rect().Center()); }

void RectTransform::SyncTransform(const Rect& parentArea) {
    anchoredPosition_ = anchoredPosition();
    Vector2 target = LocalPositionIn(parentArea);
    Transform* t = transform();
    if (parentRect()) {
        Vector3 local = t->localPosition();
        if (!written_ || local.x != target.x || local.y != target.y) t->SetLocalPosition({target.x, target.y, local.z});
    } else {
        // A root is placed on the screen whatever non-interface object it may hang under.
        Vector3 world = t->position();
        if (!written_ || world.x != target.x || world.y != target.y) t->SetPosition({target.x, target.y, world.z});
    }
    // Read back and not taken from `target`, because a root was set in world space and its local
    // position can differ.
    lastWritten_ = t->localPosition().xy();
    written_ = true;
}

void RectTransform::Sync() { SyncTransform(ParentRect()); }

} // namespace vf
