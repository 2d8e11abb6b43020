// Builds the Survival course to the right of the start when the course starts: a ground track of
// hills (a staircase up, a flat stretch often with a launch pad, a staircase down) with gaps
// between them, and three tiers of floating platforms, each with a launch pad now and then. All
// draws go through the one seedable source. A platform that no launch pad below can throw a fighter
// up to gets a pad on the surface under it, or is left out when there is none within reach; then
// the opponents waiting in the map are let go.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace vf {

// One placed piece of the course, in world units: its position is where its template was put.
struct CourseElement {
    enum class Kind { StairUp, Flat, StairDown, LaunchPad, Platform };
    Kind kind = Kind::Flat;
    Vector2 position;
    int tier = 0; // 0 the ground track, 1 to 3 the platform tiers
};

class SurvivorMapGeneration final : public Component {
public:
    // The course is open to the right up to about here (plus its last element).
    static constexpr float kCourseEnd = 240;
    // A hill element's width (the distance between the elements of a hill).
    static constexpr float kElementWidth = 17.66f;
    // Hills rise this far above the floor between them; flats' tops are at escalierHauteur + kTopAbove.
    static constexpr float kHillRise = 4.5f;
    static constexpr float kTopAbove = 0.4f;
    static constexpr float kFloorTop = 1.5f + kTopAbove - kHillRise;
    static constexpr float kPlatformWidth = 12;
    static constexpr float kPlatformThickness = 0.8f;
    // How high and how far to the side a launch pad's throw reaches a surface.
    static constexpr float kPadRise = 20;
    static constexpr float kPadReach = 14;
    // A launch pad never hangs past the flat stretch it stands on.
    static constexpr float kPadOnFlat = kElementWidth * 0.5f - 1.5f;
    // Bodies on this layer (the opponents) wait frozen until the course exists.
    static constexpr int kOpponentLayer = 11;

    Prefab EscalierMonte;
    Prefab EscalierDescend;
    Prefab EscalierStable;
    Prefab Propulseur;
    Prefab Plateform;
    int TypeObject = 1;
    float profond = 6.1f;
    float escalierHauteur = 1.5f;
    float escalieStablerHauteur = 1.5f;
    float separationEntreElement = 17.66f;
    float separationEntreElement1 = 0;
    float separationEntreElement2 = 0;
    float separationEntreElement3 = 0;
    float separationHauteurElement1 = 15;
    float separationHauteurElement2 = 30;
    float separationHauteurElement3 = 45;
    int NumberReset = 1;

    // Everything placed, in the order it was placed.
    std::vector<CourseElement> placed;

    void Start() override;
    // Places the next ground element.
    void CreationElement();
    // Places at most one platform (and maybe its pad) in a tier drawn at random.
    void CreationElementSup();

    // Lays the whole course out in `placed` with the current random source, building nothing
    // (Start does this, then builds it).
    void Generate();
    // The top of the ground under x (the floor between hills, a step, or a flat stretch).
    static float GroundTop(const std::vector<CourseElement>& course, float x);
    // The top of a placed element's surface.
    static float TopOf(const CourseElement& element);

private:
    void Place(CourseElement::Kind kind, Vector2 at, int tier);
    void PlaceTier(float& x, float height, int tier, int r);
    void MakePlatformsReachable();
    void Build();
    void ReleaseOpponents();
};

} // namespace vf
