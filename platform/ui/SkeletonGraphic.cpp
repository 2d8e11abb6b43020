/*
 * Draws a posed skeleton into the batch's mesh as capsules, a head circle and an optional face.
 * Awake turns the skeleton component off, Update advances it by hand, and Draw reads the resulting
 * pose without changing it.
 */
#include "platform/ui/SkeletonGraphic.h"

#include "platform/graphics/SkeletonAnimation.h"
#include "platform/graphics/SkeletonData.h"
#include "platform/render/Tessellator.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiBatch.h"

namespace vf {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (skeleton) skeleton->SetEnabled(false);
}

void SkeletonGraphic::Update() {
    if (skeleton) skeleton->Update();
}

void SkeletonGraphic::Draw(UiBatch& batch, const UiNode& node) const {
    if (!skeleton || !skeleton->skeletonData() || skeleton->pose().start.empty()) return;
    const Skeleton& bones = skeleton->skeletonData()->skeleton;
    const SkeletonPose& pose = skeleton->pose();
    Color tintColor = FinalColor(node.alpha) * skeleton->color;
    if (!(tintColor.a > 0)) return;

    // With unitsTall 2 and a rect 100 high, one skeleton unit spans 50; a zero or negative
    // unitsTall gives scale 1 instead.
    float scale = unitsTall > 0 ? node.localRect.height / unitsTall : 1.0f;
    Vector2 foot{node.localRect.x + node.localRect.width * 0.5f, node.localRect.y};
    // Applied right to left: scale and mirror about the skeleton's origin, move that origin to the
    // foot point, go to the screen, then flip y for the device.
    Affine2D xf = UiBatch::kScreenToDevice * node.drawToScreen * Affine2D::Translation(foot) *
                  Affine2D::Scale(Vector2{skeleton->flipX ? -scale : scale, scale});
    Mesh2D& mesh = batch.mesh();
    for (int index : bones.drawOrder) {
        size_t i = static_cast<size_t>(index);
        const SkeletonBone& bone = bones.bones[i];
        Color c = bone.color.value_or(bones.color) * tintColor;
        if (bodyColor) {
            // Bones with their own colour go 35% towards black; WithAlpha keeps the blend from
            // changing the opacity.
            Color shade = bone.color ? Color::Lerp(*bodyColor, Color::Black(), 0.35f).WithAlpha(bodyColor->a) : *bodyColor;
            c = shade * FinalColor(node.alpha);
        }
        float width = (bone.thickness > 0 ? bone.thickness : bones.thickness) * skeleton->thicknessScale;
        if (bone.length > 0) Tessellator::FillCapsule(mesh, xf, pose.start[i], pose.end[i], width * 0.5f, c);
        // The head is drawn straight after its bone, so bones later in drawOrder cover it.
        if (index != bones.headBone) continue;
        Color head = bodyColor ? *bodyColor * FinalColor(node.alpha) : bones.color * tintColor;
        Tessellator::FillCircle(mesh, xf, pose.headCenter, bones.headRadius, head);
        if (skeleton->face) {
            float diameter = 2 * bones.headRadius;
            // A headAngle of 90 means no turn, and the negative height flips the face drawing
            // vertically.
            skeleton->face->Draw(mesh, xf * Affine2D::TRS(pose.headCenter, pose.headAngle - 90, {diameter, -diameter}),
                                 tintColor);
        }
    }
}

} // namespace vf
