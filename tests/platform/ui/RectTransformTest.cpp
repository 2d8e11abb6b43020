// Anchored layout of rects, their screen corners, and conversions of screen points into rect space.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/RectTransformUtility.h"

namespace vf::test {
namespace {

// One placement and the screen corners it should give. Anchors are fractions of the parent, and
// `position` runs from the anchor point to the pivot. `sizeDelta` is added to the span between the
// anchors, so it is the plain size when they coincide.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 bottomLeft, topRight; // expected on screen
};

// The small tolerance absorbs float rounding in the chain of anchors, scales and rotations; `what`
// tells apart several checks within one case.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Sets all five layout values, so a rect can be reused without traces of its last placement. The
// position goes last, after the anchors and pivot it is measured from. The name and the expected
// corners are not read.
void Place(RectTransform* rt, const LayoutCase& c) {
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.position);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceRectsOnTheScreen) {
    // The canvas is 1280 x 720. For the stretched case the size is 1280 - 40 by 720 - 20, centred,
    // which gives (20, 10) to (1260, 710). For the pivot off centre, (640 + 10, 360 + 20) is the
    // top-left corner, so the 100 x 50 rect reaches from (650, 330) to (750, 380).
    const LayoutCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10}, {1260, 710}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660}, {1270, 710}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {60, 60}, {30, 40}, {90, 100}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640}, {1280, 720}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 20}, {100, 50}, {650, 330}, {750, 380}},
        {"bottom-right stick", {1, 0}, {1, 0}, {1, 0}, {-40, 40}, {200, 200}, {1040, 40}, {1240, 240}},
    };
    RectTransform* rt = RectTransform::Create("Widget", canvasRect());
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(rt, c);
        auto corners = rt->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right; with no rotation these two fix
        // the whole rect.
        ExpectNear(corners[0], c.bottomLeft, "bottom-left");
        ExpectNear(corners[2], c.topRight, "top-right");
        // The Transform follows the pivot, so world-space code sees the same place.
        Vector2 size = c.topRight - c.bottomLeft;
        // The pivot is a fraction of the rect itself: for the bottom-right stick, x is 1040 + 200
        // * 1 = 1240 and y is 40 + 200 * 0 = 40.
        Vector2 pivotOnScreen{c.bottomLeft.x + size.x * c.pivot.x, c.bottomLeft.y + size.y * c.pivot.y};
        ExpectNear(rt->transform()->position().xy(), pivotOnScreen, "transform position");
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsRectScaleAndSize) {
    RectTransform* panel = RectTransform::Create("Panel", canvasRect());
    panel->SetSizeDelta({400, 200});
    panel->SetAnchoredPosition({100, 0});
    RectTransform* bar = RectTransform::Create("Bar", panel);
    // The panel covers x 540..940 and y 260..460. A quarter and three quarters of its width give
    // 640 and 840, and the height of 200 less 20 leaves 270..450.
    bar->SetAnchors({0.25f, 0}, {0.75f, 1});
    bar->SetSizeDelta({0, -20});
    auto corners = bar->GetWorldCorners();
    ExpectNear(corners[0], {640, 270}, "stretched child bottom-left");
    ExpectNear(corners[2], {840, 450}, "stretched child top-right");

    // Resizing the parent moves and resizes the stretched child; the child's own values stay.
    panel->SetSizeDelta({800, 200});
    // The corners have to be fetched again, since the array holds the values from before the
    // resize. The panel now covers x 340..1140, so the same anchors give 540 and 940.
    corners = bar->GetWorldCorners();
    ExpectNear(corners[0], {540, 270}, "after parent resize");
    ExpectNear(corners[2], {940, 450}, "after parent resize");
    ExpectNear(bar->sizeDelta(), {0, -20}, "size delta");

    // A scaled parent scales its children about its pivot.
    panel->SetSizeDelta({100, 100});
    panel->SetAnchoredPosition({0, 0});
    // The 100 x 100 panel now covers 200 x 200 on screen, up to (740, 460). The badge sits in that
    // corner and its 20 units show as 40 pixels.
    panel->transform()->SetLocalScale({2, 2, 1});
    RectTransform* badge = RectTransform::Create("Badge", panel);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({20, 20});
    corners = badge->GetWorldCorners();
    ExpectNear(corners[0], {700, 420}, "badge bottom-left");
    ExpectNear(corners[2], {740, 460}, "badge top-right");
}

TEST_F(RectTransformTest, EdgeAndSizeHelpersKeepTheOtherAxis) {
    RectTransform* rt = RectTransform::Create("Widget", canvasRect());
    rt->SetSizeDelta({50, 60});
    // The right edge stands 10 in from 1280 and the width is 100, so x is 1170..1270. The call for
    // the top edge must leave that alone while it sets y to 650..700.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 100);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {1170, 650}, "bottom-left");
    ExpectNear(corners[2], {1270, 700}, "top-right");

    rt->Stretch();
    // The anchors stay a full width apart, so the size delta has to make up the difference: 600 -
    // 1280 = -680. The height keeps filling the canvas.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_FLOAT_EQ(rt->rect().width, 600);
    EXPECT_FLOAT_EQ(rt->rect().height, 720);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -680);
    // The offsets run from the anchors to the rect's lower-left and upper-right corners, so a
    // negative maximum pulls the edge inwards: 1280 - 30 = 1250 and 720 - 40 = 680. Setting both
    // replaces the width of 600 from above.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {10, 20}, "offsets bottom-left");
    ExpectNear(corners[2], {1250, 680}, "offsets top-right");
}

TEST_F(RectTransformTest, APositionSetOnTheTransformBecomesTheAnchoredPosition) {
    RectTransform* rt = RectTransform::Create("Knob", canvasRect());
    rt->transform()->SetPosition({100, 150});
    // The anchor is the canvas centre (640, 360), so the anchored position is (100 - 640, 150 -
    // 360).
    ExpectNear(rt->anchoredPosition(), {-540, -210}, "anchored position");
    ExpectNear(rt->ScreenCenter(), {100, 150}, "centre");
    // And the other way round, with no drift from the earlier move.
    rt->SetAnchoredPosition({10, 0});
    ExpectNear(rt->transform()->position().xy(), {650, 360}, "transform position");
    ExpectNear(rt->anchoredPosition(), {10, 0}, "anchored position kept");
}

TEST_F(RectTransformTest, BottomRightPivotGivesNegativeXAndPositiveYInsideTheSquare) {
    RectTransform* stick = RectTransform::Create("Stick", canvasRect());
    // Only the layout values matter here, so the name and the expected corners stay empty.
    Place(stick, {"", {1, 0}, {1, 0}, {1, 0}, {-40, 40}, {200, 200}, {}, {}});
    Rect r = stick->rect();
    // The local rect is measured from the pivot, here the bottom-right corner, so it extends to
    // negative x and positive y.
    EXPECT_EQ(r, Rect(-200, 0, 200, 200));

    struct PointCase {
        Vector2 screen, local;
        bool inside;
    };
    // The pivot is at (1240, 40) on screen, so (1100, 100) becomes (-140, 60). The left and bottom
    // edges belong to the rect and the right edge does not: (1040, 40) is inside, (1240, 100) is
    // outside.
    const PointCase points[] = {
        {{1100, 100}, {-140, 60}, true},  {{1040, 40}, {-200, 0}, true},   {{1239, 239}, {-1, 199}, true},
        {{1240, 100}, {0, 60}, false},    {{1000, 100}, {-240, 60}, false}, {{1100, 20}, {-140, -20}, false},
    };
    for (const PointCase& p : points) {
        Vector2 local;
        // Success means that the point could be converted, not that it is inside, so the points
        // outside the rect must pass here too.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(stick, p.screen, local));
        ExpectNear(local, p.local, "local point");
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(stick, p.screen), p.inside)
            << p.screen.x << "," << p.screen.y;
    }
}

TEST_F(RectTransformTest, ScreenPointsMapThroughScaleAndRotationOfTheHierarchy) {
    RectTransform* holder = RectTransform::Create("Holder", canvasRect());
    holder->SetSizeDelta({200, 100});
    holder->transform()->SetLocalEulerZ(90);
    holder->transform()->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* pad = RectTransform::Create("Pad", holder);
    pad->SetAnchors({1, 0.5f}, {1, 0.5f});
    pad->SetPivot({1, 0});
    pad->SetSizeDelta({40, 40});

    // Holder's +x points up the screen at half size, so the pad's pivot (holder's right edge, middle)
    // is 50 px above the screen centre.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {640, 410}, local));
    ExpectNear(local, {0, 0}, "pivot");
    // (630, 400) is (-10, -10) from the pivot on screen. Turning back by 90 degrees gives (-10,
    // 10), and undoing the half scale gives (-20, 20).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {630, 400}, local));
    ExpectNear(local, {-20, 20}, "inside, rotated");
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(pad, {630, 400}));
    // On the other side of the pivot, (650, 400) turns into local (-20, -20), below the pad's
    // bottom edge.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(pad, {650, 400}));

    // A zero scale maps the whole pad onto one point, so no local point can be worked out. The
    // call must return false and leave the output alone, which the marker value (7, 7) shows.
    holder->transform()->SetLocalScale({0, 0, 1});
    local = {7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {640, 410}, local));
    ExpectNear(local, {7, 7}, "untouched when collapsed");
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, local));
}

} // namespace
} // namespace vf::test
