// Every physics step of a simulated match, as the two torsos' positions and the health left after
// it, so tests can check that something shown or heard leaves the simulation exactly as it was.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/SimulatedMatch.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"

namespace vf::test {

struct MatchTrace {
    std::vector<std::array<float, 6>> steps;
    int winner = 0;
};

// Plays the match to its end (or 60000 frames), one entry per physics step.
inline MatchTrace RecordSteps(SimulatedMatch& match) {
    MatchTrace trace;
    int64_t seen = match.steps();
    for (int frame = 0; frame < 60000 && !match.ended(); ++frame) {
        match.Step();
        if (match.steps() == seen) continue;
        seen = match.steps();
        GameBegin* m = GameBegin::Instance;
        const Vector3 a = m->Character1->Corps1->transform()->position();
        const Vector3 b = m->Character2->Corps1->transform()->position();
        trace.steps.push_back({a.x, a.y, b.x, b.y, m->LeftHealthBar->GetComponentInChildren<barre>(true)->Hp,
                               m->RightHealthBar->GetComponentInChildren<barre>(true)->Hp});
    }
    trace.winner = match.winner();
    return trace;
}

// The two traces are the same match, step for step.
inline void ExpectSameSteps(const MatchTrace& expected, const MatchTrace& actual) {
    ASSERT_NE(expected.winner, 0) << "the match ended";
    EXPECT_EQ(actual.winner, expected.winner);
    ASSERT_EQ(actual.steps.size(), expected.steps.size());
    for (size_t i = 0; i < expected.steps.size(); ++i) ASSERT_EQ(actual.steps[i], expected.steps[i]) << "step " << i;
}

} // namespace vf::test
