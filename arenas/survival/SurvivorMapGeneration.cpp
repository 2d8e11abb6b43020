/*
 * Generate lays the course out as plain records in `placed`, and Build then turns those records
 * into objects. Four horizontal cursors, one for the ground and one per platform tier, move right
 * as elements are placed, until each has reached kCourseEnd. TypeObject is shared: it holds the
 * ground track's next element and later the drawn tier, so the ground must be finished before the
 * platforms begin. MakePlatformsReachable edits the finished list, and opponents are released only
 * after the pieces have been built.
 */
#include "arenas/survival/SurvivorMapGeneration.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

using Kind = CourseElement::Kind;

bool IsGround(Kind k) { return k == Kind::StairUp || k == Kind::Flat || k == Kind::StairDown; }

// A launch pad stands on the surface it was placed on.
constexpr float kPadAbove = SurvivorMapGeneration::kTopAbove;

// Horizontal extent of a surface a pad can stand on, and its top.
struct Surface {
    // Limits for the centre of a pad, already pulled in by its half width from the edges of the
    // hills and platforms.
    float left, right, top;
    int tier;
};

// A launch pad's half width: it stands wholly on its surface.
constexpr float kPadHalf = 1.5f;

// Where a pad can stand: the floor between the hills, the flat stretches and the platforms.
std::vector<Surface> Surfaces(const std::vector<CourseElement>& course) {
    using Gen = SurvivorMapGeneration;
    std::vector<Surface> surfaces;
    // The left end of the floor stretch being followed, which relies on ground elements being
    // listed from left to right. The first hill starts at 8.83, so the first stretch takes pads
    // from -18.5 to 7.33.
    float floorFrom = -20;
    for (const CourseElement& e : course) {
        if (e.kind == Kind::StairUp) {
            const float hillStart = e.position.x - Gen::kElementWidth * 0.5f;
            // A gap of three units or less has no room for a pad and is left out.
            if (hillStart - kPadHalf > floorFrom + kPadHalf)
                surfaces.push_back({floorFrom + kPadHalf, hillStart - kPadHalf, Gen::kFloorTop, 0});
            floorFrom = e.position.x + Gen::kElementWidth * 0.5f;
        } else if (e.kind == Kind::Flat) {
            surfaces.push_back({e.position.x - Gen::kPadOnFlat, e.position.x + Gen::kPadOnFlat, Gen::TopOf(e), 0});
            floorFrom = e.position.x + Gen::kElementWidth * 0.5f;
        } else if (e.kind == Kind::StairDown) {
            floorFrom = e.position.x + Gen::kElementWidth * 0.5f;
        } else if (e.kind == Kind::Platform) {
            const float half = Gen::kPlatformWidth * 0.5f - kPadHalf;
            surfaces.push_back({e.position.x - half, e.position.x + half, Gen::TopOf(e), e.tier});
        }
    }
    surfaces.push_back({floorFrom + kPadHalf, Gen::kCourseEnd + 80, Gen::kFloorTop, 0});
    return surfaces;
}

} // namespace

float SurvivorMapGeneration::TopOf(const CourseElement& e) {
    switch (e.kind) {
    case Kind::Platform: return e.position.y + kPlatformThickness * 0.5f;
    // For a pad this is the surface it stands on, not its own upper face, so it can be compared
    // directly with a Surface's top.
    case Kind::LaunchPad: return e.position.y + kPadAbove;
    default: return e.position.y + kTopAbove;
    }
}

float SurvivorMapGeneration::GroundTop(const std::vector<CourseElement>& course, float x) {
    for (const CourseElement& e : course) {
        if (!IsGround(e.kind)) continue;
        const float left = e.position.x - kElementWidth * 0.5f;
        // The right edge is excluded, so a point shared by two neighbouring elements belongs to
        // the right one.
        if (x < left || x >= left + kElementWidth) continue;
        if (e.kind == Kind::Flat) return TopOf(e);
        // Three steps, rising to the right on the way up, falling on the way down.
        int step = std::clamp(static_cast<int>((x - left) / (kElementWidth / 3)), 0, 2);
        if (e.kind == Kind::StairDown) step = 2 - step;
        // The steps stand at -1.1, 0.4 and 1.9, the last level with the flat. For a staircase
        // starting at 8.83, x = 15 falls on the middle step and gives 0.4.
        return kFloorTop + kHillRise * static_cast<float>(step + 1) / 3;
    }
    return kFloorTop;
}

void SurvivorMapGeneration::Place(Kind kind, Vector2 at, int tier) { placed.push_back({kind, at, tier}); }

void SurvivorMapGeneration::CreationElement() {
    const Vector2 at{separationEntreElement, escalierHauteur};
    switch (TypeObject) {
    case 1:
        Place(Kind::StairUp, at, 0);
        TypeObject = 2;
        separationEntreElement += kElementWidth;
        break;
    case 2: {
        Place(Kind::Flat, at, 0);
        TypeObject = 3;
        if (Random::Range(0, 6) != 0) {
            // Draws beyond 7.33 either way are clamped, so the ends of the stretch get more pads
            // than an even spread would give.
            const float offset = std::clamp(Random::Range(-10.0f, 10.0f), -kPadOnFlat, kPadOnFlat);
            Place(Kind::LaunchPad, {at.x + offset, escalierHauteur}, 0);
        }
        separationEntreElement += kElementWidth;
        break;
    }
    default:
        Place(Kind::StairDown, at, 0);
        TypeObject = 1;
        // Centres at least 30 apart leave 12.34 or more of open floor between two hills.
        separationEntreElement += static_cast<float>(Random::Range(30, 60));
        break;
    }
}

// x is the tier's own cursor, passed by reference; moving it on is what lets the loop in Generate
// end.
void SurvivorMapGeneration::PlaceTier(float& x, float height, int tier, int r) {
    Place(Kind::Platform, {x, height}, tier);
    if (r != 1) {
        const float half = kPlatformWidth * 0.5f - 1.5f;
        const float offset = std::clamp(Random::Range(-10.0f, 10.0f), -half, half);
        // The height is chosen so that TopOf gives the same value for the pad and its platform;
        // MakePlatformsReachable matches them by it.
        Place(Kind::LaunchPad, {x + offset, height + kPlatformThickness * 0.5f - kTopAbove}, tier);
    }
    x += static_cast<float>(Random::Range(30, 70));
}

void SurvivorMapGeneration::CreationElementSup() {
    // Drawn before the tier and even when nothing gets placed; reordering the draws would change
    // the course a seed gives.
    const int r = Random::Range(0, 3);
    TypeObject = Random::Range(0, 4);
    switch (TypeObject) {
    case 1:
        // A tier that is already full places nothing, and Generate keeps calling until all three
        // are.
        if (separationEntreElement1 >= kCourseEnd) return;
        PlaceTier(separationEntreElement1, separationHauteurElement1, 1, r);
        break;
    case 2:
        if (separationEntreElement2 >= kCourseEnd) return;
        PlaceTier(separationEntreElement2, separationHauteurElement2, 2, r);
        break;
    case 3:
        if (separationEntreElement3 < kCourseEnd) PlaceTier(separationEntreElement3, separationHauteurElement3, 3, r);
        break;
    default: break;
    }
}

// A platform stays if a pad within reach stands on a lower surface, or if such a surface can take
// a new pad.
void SurvivorMapGeneration::MakePlatformsReachable() {
    // Tier by tier, so a platform kept in one tier can carry the pad to the next.
    for (int tier = 1; tier <= 3; ++tier) {
        std::vector<CourseElement> kept;
        std::vector<CourseElement> added;
        for (const CourseElement& p : placed) {
            if (p.kind != Kind::Platform || p.tier != tier) continue;
            const float top = TopOf(p);
            const std::vector<Surface> below = Surfaces(placed);
            bool reached = false;
            const Surface* support = nullptr;
            float best = 1e9f;
            for (const Surface& s : below) {
                // The surface must be clearly lower, but by no more than kPadRise. A second-tier
                // top at 30.4 can be reached from the first tier at 15.4, but not from a flat at
                // 1.9.
                if (s.top >= top - kPlatformThickness || s.top < top - kPadRise) continue;
                if (s.right < p.position.x - kPadReach || s.left > p.position.x + kPadReach) continue;
                // The spot on this surface nearest the platform's centre; the surface with the
                // smallest distance becomes the support for a new pad.
                const float padX = std::clamp(p.position.x, s.left, s.right);
                if (std::fabs(padX - p.position.x) < best) {
                    best = std::fabs(padX - p.position.x);
                    support = &s;
                }
                for (const CourseElement& pad : placed)
                    if (pad.kind == Kind::LaunchPad && std::fabs(TopOf(pad) - s.top) < 0.01f &&
                        pad.position.x >= s.left && pad.position.x <= s.right &&
                        std::fabs(pad.position.x - p.position.x) <= kPadReach)
                        reached = true;
            }
            if (!reached && support) {
                // A pad off the platform's shadow, so the throw clears its edge.
                const float side = p.position.x - kPlatformWidth * 0.5f - 1.0f;
                // The aim is 7 units left of the centre and the support overlaps the 14 units
                // either side, so the clamped pad stays within kPadReach.
                const float padX = std::clamp(side, support->left, support->right);
                // Collected separately because `placed` is still being iterated; adding to it here
                // could invalidate the loop.
                added.push_back({Kind::LaunchPad, {padX, support->top - kPadAbove}, support->tier});
                reached = true;
            }
            if (reached) kept.push_back(p);
        }
        // The platforms nothing reaches go, with the pads that stood on them.
        std::vector<CourseElement> next;
        for (const CourseElement& e : placed) {
            if (e.tier != tier) {
                next.push_back(e);
                continue;
            }
            if (e.kind == Kind::Platform) {
                // Exact comparison works because the kept platforms are unmodified copies.
                if (std::any_of(kept.begin(), kept.end(), [&](const CourseElement& k) { return k.position == e.position; }))
                    next.push_back(e);
                continue;
            }
            const bool onKept = std::any_of(kept.begin(), kept.end(), [&](const CourseElement& k) {
                return std::fabs(k.position.x - e.position.x) <= kPlatformWidth * 0.5f &&
                       std::fabs(TopOf(k) - TopOf(e)) < 0.01f;
            });
            if (onKept) next.push_back(e);
        }
        // New pads stand on lower tiers, so they bypass this tier's filter.
        next.insert(next.end(), added.begin(), added.end());
        placed = std::move(next);
    }
}

void SurvivorMapGeneration::Generate() {
    placed.clear();
    TypeObject = 1;
    profond = 6.1f;
    escalierHauteur = 1.5f;
    escalieStablerHauteur = 1.5f;
    separationEntreElement = kElementWidth;
    separationHauteurElement1 = 15;
    separationHauteurElement2 = 30;
    separationHauteurElement3 = 45;
    separationEntreElement1 = Random::Range(-10.0f, 17.66f);
    // Adds half the start of the tier below: a start of 10 there and a draw of 4 here give 9.
    separationEntreElement2 = Random::Range(-10.0f, 17.66f) + separationEntreElement1 * 0.5f;
    separationEntreElement3 = Random::Range(-10.0f, 17.66f) + separationEntreElement2 * 0.5f;
    while (separationEntreElement < kCourseEnd || TypeObject != 2) CreationElement();
    while (separationEntreElement1 < kCourseEnd || separationEntreElement2 < kCourseEnd ||
           separationEntreElement3 < kCourseEnd)
        CreationElementSup();
    MakePlatformsReachable();
}

void SurvivorMapGeneration::Build() {
    Transform* parent = transform()->parent() ? transform()->parent() : transform();
    for (const CourseElement& e : placed) {
        const Prefab* source = nullptr;
        switch (e.kind) {
        case Kind::StairUp: source = &EscalierMonte; break;
        case Kind::Flat: source = &EscalierStable; break;
        case Kind::StairDown: source = &EscalierDescend; break;
        case Kind::LaunchPad: source = &Propulseur; break;
        case Kind::Platform: source = &Plateform; break;
        }
        // An element without a template is not built but stays in `placed`.
        if (!*source) continue;
        GameObject* copy = source->Instantiate(parent);
        if (!copy) continue;
        copy->transform()->SetPosition({e.position.x, e.position.y, profond});
        // The pad template stands upright; a quarter turn about the depth axis lays it down.
        if (e.kind == Kind::LaunchPad) copy->transform()->SetEulerZ(90);
    }
}

void SurvivorMapGeneration::ReleaseOpponents() {
    Transform* root = transform()->root();
    // Searches from the root and includes inactive objects, so opponents anywhere in the map are
    // found.
    for (Rigidbody2D* body : root->gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
        if (body->gameObject()->layer() == kOpponentLayer) body->SetConstraints(RigidbodyConstraints2D::None);
}

void SurvivorMapGeneration::Start() {
    Generate();
    Build();
    ReleaseOpponents();
    Log::Info("Survival course: " + std::to_string(placed.size()) + " elements");
}

} // namespace vf
