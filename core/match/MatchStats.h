// What happened in the current match, counted for the headless simulator and the tests: damaging
// hits landed, damage dealt and skills fired, per side (0 = fighter 1, 1 = fighter 2). One record
// per game thread; the match controller clears it when a match is set up.
#pragma once

namespace vf {

struct MatchStats {
    int hits[2] = {0, 0};
    float damage[2] = {0, 0};
    int skills[2] = {0, 0};

    static MatchStats& Current();
    static void Reset() { Current() = MatchStats{}; }
    static void Hit(int side, float amount) {
        if (side < 0 || side > 1) return;
        ++Current().hits[side];
        Current().damage[side] += amount;
    }
    static void SkillFired(bool playerTwo) { ++Current().skills[playerTwo ? 1 : 0]; }
};

} // namespace vf
