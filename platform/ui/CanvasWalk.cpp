/*
 * Flattens a canvas's hierarchy into nodes_ by a recursive pre-order walk, so a parent sits before
 * its children and later siblings after earlier ones. Each object starts from its parent's
 * matrices, alpha and clip and adds its own. Two placements run side by side: toScreen for hit
 * tests, and drawToScreen, which also carries the visual scales. HitTest reads the list as the
 * last Build left it, so Build has to run again after the hierarchy changes.
 */
#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRoles.h"

namespace vf {
namespace {

constexpr Rect kScreenRect{0, 0, Screen::width, Screen::height};

// Axis-aligned box around the transformed rect. A 100 x 100 square turned 45 degrees gives about
// 141 x 141, and a mask turned like that clips to this larger box.
Rect ScreenBounds(const Affine2D& toScreen, const Rect& r) {
    Vector2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x, r.Bottom()}),
                          toScreen.Apply({r.Right(), r.Bottom()}), toScreen.Apply({r.Right(), r.y})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vector2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Scales about the rect centre.
Affine2D ScaleAbout(Vector2 centre, float scale) {
    // The rightmost factor applies first. With centre (50, 20) and scale 2, the point (60, 20)
    // becomes (10, 0), then (20, 0), then (70, 20).
    return Affine2D::Translation(centre) * Affine2D::Scale(scale) * Affine2D::Translation(-centre);
}

} // namespace

void CanvasWalk::Build(Canvas& canvas) {
    canvas_ = &canvas;
    nodes_.clear();
    Visit(canvas.gameObject(), Parent{-1, kScreenRect, Affine2D::Identity(), Affine2D::Identity()});
}

void CanvasWalk::Visit(GameObject* object, const Parent& parent) {
    if (!object->activeInHierarchy() || object->IsDestroyRequested()) return;
    RectTransform* rt = nullptr;
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    bool masks = false;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    for (const auto& owned : object->components()) {
        Component* c = owned.get();
        if (c->IsDestroyRequested()) continue;
        uint32_t roles = UiRolesOf(c);
        if (roles == 0) continue;
        // Taken before the enabled check, so a disabled RectTransform still places its object.
        if ((roles & kRoleRectTransform) && !rt) rt = static_cast<RectTransform*>(c);
        if (!c->isActiveAndEnabled()) {
            // A disabled canvas below the root hides its subtree.
            if (roles & kRoleCanvas) return;
            continue;
        }
        if ((roles & kRoleGraphic) && !graphic) graphic = static_cast<const Graphic*>(c);
        if ((roles & kRoleCanvasGroup) && !group) group = static_cast<const CanvasGroup*>(c);
        if (roles & kRoleRectMask) masks = true;
        if ((roles & kRoleLayoutGroup) && !layout) layout = static_cast<LayoutGroup*>(c);
        if ((roles & kRoleContentSizeFitter) && !fitter) fitter = static_cast<ContentSizeFitter*>(c);
    }
    if (!rt) return;

    // Fit may change sizeDelta, so it has to precede RectIn, or the node would keep the old size.
    if (fitter) fitter->Fit(*rt, layout, parent.localRect);
    UiNode node;
    node.object = object;
    node.rect = rt;
    node.graphic = graphic;
    node.localRect = rt->RectIn(parent.localRect);
    rt->SyncTransform(parent.localRect);
    Affine2D local = rt->LocalMatrixIn(parent.localRect);
    node.toScreen = parent.toScreen * local;
    node.drawToScreen = parent.drawToScreen * local;
    if (rt->visualScale() != 1) node.drawToScreen *= ScaleAbout(node.localRect.Center(), rt->visualScale());
    if (parent.node >= 0) {
        const UiNode& above = nodes_[static_cast<size_t>(parent.node)];
        node.alpha = above.alpha;
        node.blocksRaycasts = above.blocksRaycasts;
        node.clipped = above.clipped;
        node.clip = above.clip;
        node.drawClip = above.drawClip;
    }
    if (group) {
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    if (masks) {
        Rect bounds = ScreenBounds(node.toScreen, node.localRect);
        Rect drawBounds = ScreenBounds(node.drawToScreen, node.localRect);
        // Nested masks intersect: a clip of 400 x 300 at (0, 0) and bounds of 200 x 200 at (300,
        // 200) leave 100 x 100 at (300, 200).
        node.clip = node.clipped ? Rect::Intersect(node.clip, bounds) : bounds;
        node.drawClip = node.clipped ? Rect::Intersect(node.drawClip, drawBounds) : drawBounds;
        node.clipped = true;
    }
    int index = static_cast<int>(nodes_.size());
    // Holds copies and an index, not a reference to the node, because children push into nodes_
    // and may reallocate it.
    Parent here{index, node.localRect, node.toScreen, node.drawToScreen};
    nodes_.push_back(node);

    // Places the children before the loop visits them and reads their rects.
    if (layout) layout->Apply(here.localRect);
    const auto& children = object->transform()->children();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), here);
}

int CanvasWalk::HitTest(Vector2 screenPoint) const {
    // From the end, so children win over parents. Alpha is not checked: a fully faded graphic
    // still takes hits.
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& node = nodes_[static_cast<size_t>(i)];
        if (!node.graphic || !node.graphic->raycastTarget || !node.blocksRaycasts) continue;
        if (NodeContains(node, screenPoint)) return i;
    }
    return -1;
}

bool NodeContains(const UiNode& node, Vector2 screenPoint) {
    if (node.clipped && !node.clip.Contains(screenPoint)) return false;
    // A placement with no inverse, such as a zero scale, contains no point.
    auto inverse = node.toScreen.Inverse();
    return inverse && node.localRect.Contains(inverse->Apply(screenPoint));
}

} // namespace vf
