// Lays out one canvas's active hierarchy top-down and lists it in drawing order, with each object's
// placement on screen, inherited opacity, hit-test permission and clip. The render pass draws the list
// front to back; the event system hit-tests it back to front. The list keeps its capacity between
// frames.
//
// For each object, in hierarchy order: its ContentSizeFitter resizes it, its rect and matrix are
// computed from its parent's, its Transform position is synchronised, then its layout group places its
// children. Objects without a RectTransform are skipped with their subtree.
#pragma once

#include <vector>

#include "platform/render/Affine2D.h"
#include "platform/render/Rect.h"

namespace vf {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr; // the enabled graphic on this object, if any
    Rect localRect;                   // relative to the pivot
    Affine2D toScreen;                // layout placement, what hit tests use
    Affine2D drawToScreen;            // with the visual scales of this object and those above
    float alpha = 1;                  // product of the canvas group alphas above and here
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;     // screen rect the masks above (and here) allow, for hit tests
    Rect drawClip; // the same through the drawing placement
};

class CanvasWalk {
public:
    void Build(Canvas& canvas);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    Canvas* canvas() const { return canvas_; }

    // The last node (topmost) whose raycast target contains the screen point, -1 for none.
    int HitTest(Vector2 screenPoint) const;

private:
    struct Parent {
        int node;
        Rect localRect;
        Affine2D toScreen, drawToScreen;
    };
    void Visit(GameObject* object, const Parent& parent);

    Canvas* canvas_ = nullptr;
    std::vector<UiNode> nodes_;
};

// Whether a screen point falls inside a node's rect and its clip.
bool NodeContains(const UiNode& node, Vector2 screenPoint);

} // namespace vf
