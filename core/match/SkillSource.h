// What a weapon shows of its skill on the fight's HUD (SkillCue): whether the skill would fire
// on a release now, and how full its charge gauge is. The weapon components implement it from
// their own counters; the HUD only reads it, once per drawn frame.
#pragma once

namespace vf {

struct SkillLook {
    static constexpr float kNoGauge = -1;

    bool ready = false;
    float gauge = kNoGauge; // 0 empty .. 1 full; kNoGauge for a weapon that has none

    bool hasGauge() const { return gauge >= 0; }
    // How full a counter is that runs from 0 (empty) to `full` (of either sign), as 0..1.
    static float Share(float value, float full) {
        if (full == 0 || !(value == value)) return 0;
        const float share = value / full;
        return share < 0 ? 0 : share > 1 ? 1 : share;
    }
};

class SkillSource {
public:
    virtual ~SkillSource() = default;
    virtual SkillLook Skill() const = 0;
};

} // namespace vf
