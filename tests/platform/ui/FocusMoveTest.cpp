// The rule of where a direction takes the focus, on plain rects.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/FocusMove.h"

namespace vf {
namespace {

// Runs two tables through the focus rule: Nearest picks the candidate rect a direction leads to,
// and FromStick turns a stick position into a direction or none. Rects are x, y, width and height
// with y growing upwards, so Up looks for larger y.
TEST(FocusMoveTest, ADirectionGoesToTheNearestControlThatWayInLineFirst) {
    const Rect from{400, 300, 200, 80}; // centre (500, 340)
    // For the third row, centre distances give 100 + 2 * 250 = 600 for the first rect and 300 + 2
    // * 110 = 520 for the second; with equal weights the first would win, 350 to 410.
    struct Case {
        const char* why;
        NavDirection direction;
        std::vector<Rect> candidates;
        // Index into candidates, or -1 when none qualifies.
        int expected;
    } cases[] = {
        {"the nearer of two in the same row", NavDirection::Right, {{1000, 300, 200, 80}, {700, 300, 200, 80}}, 1},
        {"in line beats a nearer one off the row", NavDirection::Right, {{650, 420, 80, 80}, {1000, 300, 200, 80}}, 1},
        {"across counts twice as much as along", NavDirection::Up, {{710, 400, 80, 80}, {600, 630, 20, 20}}, 1},
        {"a control straddling the row is in line", NavDirection::Left, {{0, 340, 100, 200}}, 0},
        {"a centre that is not past the focused one's is not that way", NavDirection::Right,
         {{400, 500, 200, 80}, {450, 100, 100, 80}}, -1},
        {"nothing that way: the edge", NavDirection::Down, {{400, 500, 200, 80}}, -1},
        {"equal distances: the earlier one", NavDirection::Down, {{300, 100, 100, 80}, {600, 100, 100, 80}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FocusMove::Nearest(from, c.direction, c.candidates), c.expected);
    }
}

TEST(FocusMoveTest, AStickPointsAlongItsLargerAxisOncePushedHalfWay) {
    struct Case {
        Vector2 stick;
        // Empty below half way; exactly 0.5 already counts, and equal axes go to the vertical one.
        std::optional<NavDirection> expected;
        const char* why;
    } cases[] = {
        {{1, 0}, NavDirection::Right, "a key"},
        {{0, -1}, NavDirection::Down, "a key"},
        {{-0.6f, 0.3f}, NavDirection::Left, "the larger axis"},
        {{0.7071f, 0.7071f}, NavDirection::Up, "a diagonal goes vertical"},
        {{0.49f, 0}, std::nullopt, "not half way yet"},
        {{0.5f, 0}, NavDirection::Right, "half way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FocusMove::FromStick(c.stick), c.expected);
    }
}

} // namespace
} // namespace vf
