// A 2D skeleton of bones for stick figures, and the pose it takes for given bone angles. Data
// loaded with SkeletonData; posed and drawn by SkeletonAnimation.
//
// Units: world units before the object's scale, angles in degrees counter-clockwise, y up. Each
// bone runs along its own +x axis for `length`. A bone starts at `offset` in its parent's frame
// (x along the parent; data files default it to the parent's tip); the root's offset is in the
// object's frame.
// `angle` is the rest angle relative to the parent's direction (the root's: to the object's +x).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

struct SkeletonBone {
    std::string name;
    int parent = -1;      // index of an earlier bone; -1 for the root
    float length = 0;
    float angle = 0;
    Vector2 offset;
    float thickness = 0;  // line width; 0 uses the skeleton's
    std::optional<Color> color; // the skeleton's when not set
};

struct Skeleton {
    std::vector<SkeletonBone> bones; // parents come before their children
    std::vector<int> drawOrder;      // back to front; every bone once
    int headBone = -1;               // the head sits on this bone's tip, none when -1
    float headRadius = 0;
    float thickness = 0.1f;
    Color color = Color::Black();

    int Find(std::string_view name) const; // -1 when absent
};

// Where each bone is, in the skeleton's (object-local) frame.
struct SkeletonPose {
    std::vector<Vector2> start, end;
    std::vector<float> angle; // world direction of each bone in the skeleton frame, degrees
    Vector2 headCenter;
    float headAngle = 0;      // direction of the head bone, degrees

    // angleOffsets (one per bone, degrees) are added to the rest angles; rootOffset moves the root.
    void Compute(const Skeleton& skeleton, std::span<const float> angleOffsets, Vector2 rootOffset);
};

} // namespace vf
