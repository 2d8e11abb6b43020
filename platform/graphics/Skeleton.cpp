/*
 * Turns bone lengths and relative angles into positions in a single pass, each bone taking its
 * origin and direction from its parent's results. This holds only while parents precede their
 * children; otherwise a bone would read a parent not yet computed for this pose.
 */
#include "platform/graphics/Skeleton.h"

#include <cmath>

namespace vf {

int Skeleton::Find(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

void SkeletonPose::Compute(const Skeleton& skeleton, std::span<const float> angleOffsets, Vector2 rootOffset) {
    size_t n = skeleton.bones.size();
    start.resize(n);
    end.resize(n);
    angle.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const SkeletonBone& bone = skeleton.bones[i];
        // The span may be short or empty: bones past its end keep their rest angle.
        float offsetAngle = i < angleOffsets.size() ? angleOffsets[i] : 0.0f;
        Vector2 origin;
        float parentAngle = 0;
        if (bone.parent < 0) {
            origin = bone.offset + rootOffset;
        } else {
            size_t p = static_cast<size_t>(bone.parent);
            parentAngle = angle[p];
            float r = parentAngle * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
            // Turns the offset into the skeleton's frame: (2, 0) under a parent at 90 degrees
            // lands 2 above the parent's start.
            origin = start[p] + Vector2{bone.offset.x * cs - bone.offset.y * sn, bone.offset.x * sn + bone.offset.y * cs};
        }
        angle[i] = parentAngle + bone.angle + offsetAngle;
        float r = angle[i] * kDeg2Rad;
        start[i] = origin;
        end[i] = origin + Vector2{std::cos(r), std::sin(r)} * bone.length;
    }
    if (skeleton.headBone >= 0 && static_cast<size_t>(skeleton.headBone) < n) {
        size_t h = static_cast<size_t>(skeleton.headBone);
        headAngle = angle[h];
        float r = headAngle * kDeg2Rad;
        // One radius beyond the tip, so the head's circle touches the bone's end.
        headCenter = end[h] + Vector2{std::cos(r), std::sin(r)} * skeleton.headRadius;
    }
}

} // namespace vf
