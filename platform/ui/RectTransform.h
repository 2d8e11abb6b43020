// The rectangle of an interface object, placed inside its parent's rectangle by anchors, a pivot, an
// offset and a size change. Canvases, graphics, layout groups and the event system read it; game code
// moves and sizes widgets through it.
//
// Units are screen units: a root canvas is the 1280 x 720 logical screen, origin bottom-left, y up. A
// RectTransform without a RectTransform parent measures its anchors against that screen. The object's
// Transform supplies the local rotation and scale; its local position is kept at the pivot, so
// transform()->position() reads the pivot on screen, and a position set on the Transform directly is
// taken over as a new anchored position.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Rect.h"

namespace vf {

class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // An active object with a RectTransform under parent (a root when parent is null).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* object);

    // Places the Transform at the pivot, so later moves of the Transform can be told apart.
    void Awake() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);

    // Offsets of the lower left and upper right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Anchors both ends of one axis to an edge of the parent, `inset` in from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Makes the rect `size` long along the axis without moving its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent (anchors at its corners, no offsets).
    void Stretch();

    // The rect in local space, relative to the pivot: (-pivot.x * width, -pivot.y * height, width, height).
    Rect rect() const;
    // Maps local points (relative to the pivot) to screen space through the whole hierarchy.
    Affine2D LocalToScreen() const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right (as seen before rotation).
    std::array<Vector2, 4> GetWorldCorners() const;
    Vector2 ScreenCenter() const;
    // The RectTransform of the parent object, null for a root.
    RectTransform* parentRect() const;

    // A drawing-only scale about the rect centre (pressed buttons bounce with it); layout and hit
    // tests ignore it.
    float visualScale() const { return visualScale_; }
    void SetVisualScale(float scale) { visualScale_ = scale; }

    // Layout arithmetic for a given parent rect (relative to the parent's pivot), used by the canvas
    // walk that places a whole hierarchy top-down.
    Rect RectIn(const Rect& parentArea) const;
    Vector2 LocalPositionIn(const Rect& parentArea) const;
    Affine2D LocalMatrixIn(const Rect& parentArea) const;
    // Writes the pivot position into the Transform when it changed.
    void SyncTransform(const Rect& parentArea);

private:
    Rect ParentRect() const;
    void Sync();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float visualScale_ = 1;
    // The Transform local position this component last wrote; a different one was set from outside.
    Vector2 lastWritten_;
    bool written_ = false;
};

} // namespace vf
