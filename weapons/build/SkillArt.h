// The pieces the weapon skills show and act through, built into a weapon by WeaponBehaviours:
// a gauge line, a thrust flame, a shock area and a gust. Positions are in weapon space as
// fighter 1 holds it (WeaponDefinition.h); fighter 2's are mirrored here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

class ColorActiveEffect;

class GameObject;
class LineRenderer;
struct WeaponMount;

namespace SkillArt {

// Drawn over both fighters.
inline constexpr int kForegroundLayer = 14;

struct GaugeLook {
    Vector2 from;         // where the empty end sits
    float length = 1;     // weapon units the full gauge spans, toward +x
    float fullGauge = -1; // the gauge value of a full bar
    float width = 0.07f;
    Color fill, tip;      // the bar's colour at its foot and at its end
    int sortingLayerOrder = 0;
    int sortingOrder = 0;
};

// The layers of the other side's fighter and weapons.
uint32_t OpponentMask(const WeaponMount& mount);
// A bar that grows toward the weapon's point as its point 1 goes from (0, 0) to (0, fullGauge),
// over a dark track showing the empty bar.
LineRenderer* AddGauge(GameObject* weapon, const WeaponMount& mount, const GaugeLook& look);
// An inactive jet of flame at `at`, blowing along `angle` (degrees, weapon space).
GameObject* AddThrustFlame(GameObject* weapon, const WeaponMount& mount, Vector2 at, float angle);
// An inactive repelling area around `center` (a PointEffector2D on a trigger circle) with its
// shock ring.
GameObject* AddKnockBack(GameObject* weapon, const WeaponMount& mount, Vector2 center, float radius);
// An inactive gust blowing along +x from `mouth`, with its streaming air.
GameObject* AddWind(GameObject* weapon, const WeaponMount& mount, Vector2 mouth);
// The outline of a crescent facing +x (a shock wave's front): the arc of `radius`, `halfAngle`
// degrees either side, thickest (`width`) in the middle and thinning toward its tips.
std::vector<Vector2> Crescent(float radius, float width, float halfAngle);
// The readiness cue of a skill weapon: the named part's sprite turns activeColor while the skill
// is ready; null (logged) when the weapon has no such part.
ColorActiveEffect* AddTintCue(GameObject* weapon, const char* part, Color activeColor);

} // namespace SkillArt
} // namespace vf
