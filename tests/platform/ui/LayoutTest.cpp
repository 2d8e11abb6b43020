// Layout groups placing children, content that sizes itself to its rows, and scroll views.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace vf::test {
namespace {

// The top-left corner of a rect, measured from the top-left corner of the panel at (100, 400).
Vector2 InsetInPanel(const RectTransform* rt) {
    // Corner 1 is the top-left one. The y difference is turned round so that insets grow
    // downwards: a corner at (110, 380) gives (10, 20). The panel's place is fixed here, so a rect
    // measured this way needs a container whose top-left corner is at that same point.
    auto corners = rt->GetWorldCorners();
    return {corners[1].x - 100, 400 - corners[1].y};
}

// One grid setup and where it should put the probed children. The order of `cells` must match the
// `probes` array in the test, and an inset is measured to the cell's top-left corner whichever
// corner the filling starts from.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::StartAxis axis;
    GridLayoutGroup::Corner corner;
    TextAnchor alignment;
    std::vector<Vector2> cells; // expected insets of children 0, 3 and 4
};

using LayoutTest = UiTest;

TEST_F(LayoutTest, GridPlacesChildrenInCells) {
    using G = GridLayoutGroup;
    // A step between cells is 110 across (100 + 10) and 55 down (50 + 5), starting at the padding
    // (10, 20). The flexible case has 390 units left after padding, enough for three columns, so
    // child 3 opens the second row at 20 + 55 = 75. In the centred case two columns and three rows
    // take 210 x 160 of the free 390 x 280, which moves the block by (90, 60) to (100, 80).
    const GridCase cases[] = {
        {"flexible fills rows", G::Constraint::Flexible, 0, G::StartAxis::Horizontal, G::Corner::UpperLeft,
         TextAnchor::UpperLeft, {{10, 20}, {10, 75}, {120, 75}}},
        {"two columns", G::Constraint::FixedColumnCount, 2, G::StartAxis::Horizontal, G::Corner::UpperLeft,
         TextAnchor::UpperLeft, {{10, 20}, {120, 75}, {10, 130}}},
        {"two rows, columns first", G::Constraint::FixedRowCount, 2, G::StartAxis::Vertical, G::Corner::UpperLeft,
         TextAnchor::UpperLeft, {{10, 20}, {120, 75}, {230, 20}}},
        {"from the lower right", G::Constraint::FixedColumnCount, 2, G::StartAxis::Horizontal, G::Corner::LowerRight,
         TextAnchor::UpperLeft, {{120, 130}, {10, 75}, {120, 20}}},
        {"centred block", G::Constraint::FixedColumnCount, 2, G::StartAxis::Horizontal, G::Corner::UpperLeft,
         TextAnchor::MiddleCenter, {{100, 80}, {210, 135}, {100, 190}}},
    };
    RectTransform* panel = MakeRect("Panel", canvasRect(), {100, 100}, {400, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {10, 0, 20, 0};
    std::vector<RectTransform*> cells;
    // The children start at 30 x 30, so the later check for 100 x 50 shows that the grid sets
    // their size as well as their place.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), panel, {0, 0}, {30, 30}));

    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same grid and children serve all the cases, so each case sets all five of these
        // fields and inherits nothing from the one before.
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startAxis = c.axis;
        grid->startCorner = c.corner;
        grid->childAlignment = c.alignment;
        Frame();
        // Child 0 shows the starting corner, while 3 and 4 show where a row or column breaks.
        const int probes[] = {0, 3, 4};
        for (int k = 0; k < 3; ++k) {
            RectTransform* cell = cells[static_cast<size_t>(probes[k])];
            EXPECT_EQ(InsetInPanel(cell), c.cells[static_cast<size_t>(k)]) << "child " << probes[k];
            EXPECT_EQ(cell->rect().Size(), Vector2(100, 50));
        }
    }

    // An inactive child gives up its cell to the next one.
    grid->constraint = G::Constraint::Flexible;
    // The last case left the grid centred in two columns, so the layout goes back to flexible rows
    // before the inactive child is tried.
    grid->startAxis = G::StartAxis::Horizontal;
    grid->startCorner = G::Corner::UpperLeft;
    grid->childAlignment = TextAnchor::UpperLeft;
    cells[1]->gameObject()->SetActive(false);
    Frame();
    // Child 2 moves up to the second cell at 10 + 110 = 120 and child 3 to the third at 230, both
    // still in the first row.
    EXPECT_EQ(InsetInPanel(cells[2]), Vector2(120, 20));
    EXPECT_EQ(InsetInPanel(cells[3]), Vector2(230, 20));
}

TEST_F(LayoutTest, AColumnOfRowsSizesItsContentAndFollowsNewRows) {
    RectTransform* content = MakeRect("Content", canvasRect(), {100, 100}, {300, 10});
    // With anchors and pivot at the top left, the content grows downwards when its height changes
    // and its top edge stays put. InsetInPanel depends on that fixed corner.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({100, -320}); // top-left at (100, 400)
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {5, 5, 5, 5};
    column->controlChildWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(MakeRect("Row" + std::to_string(i), content, {0, 0}, {50, 40}));
    Frame();
    // Four rows of 40, three gaps of 10 and 5 of padding at both ends: 160 + 30 + 10 = 200,
    // replacing the initial height of 10.
    EXPECT_FLOAT_EQ(content->rect().height, 200);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(InsetInPanel(rows[static_cast<size_t>(i)]), Vector2(5, 5 + 50 * static_cast<float>(i)));
        // 300 less 5 of padding on both sides; the rows were made 50 wide.
        EXPECT_FLOAT_EQ(rows[static_cast<size_t>(i)]->rect().width, 290) << "rows fill the width";
    }
    MakeRect("Row4", content, {0, 0}, {50, 40});
    Frame();
    // The fifth row adds its 40 and one more gap of 10, and lands at 5 + 4 * 50 = 205.
    EXPECT_FLOAT_EQ(content->rect().height, 250);
    EXPECT_EQ(InsetInPanel(content->transform()->Find("Row4")->gameObject()->GetComponent<RectTransform>()),
              Vector2(5, 205));
}

// A view 200 high over content 600 high, which leaves 400 units to scroll. The tests pick their
// own movement type and inertia where they need something other than the defaults.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        view_ = MakeRect("View", canvasRect(), {100, 100}, {300, 200});
        view_->gameObject()->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
        scroll_ = view_->gameObject()->AddComponent<ScrollRect>();
        scroll_->horizontal = false;
        content_ = RectTransform::Create("Content", view_);
        // The content is as wide as the view and hangs from its top edge, so its anchored y is
        // simply the distance scrolled: 0 at the top, 400 at the bottom.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 600});
        scroll_->SetContent(content_);
        scroll_->onValueChanged.Subscribe([this](Vector2 p) { changes_.push_back(p); });
    }
    float ContentY() const { return content_->anchoredPosition().y; }
    // Press, pass the drag threshold, then move by `by` in steps.
    void DragBy(float by, int steps = 5, bool release = true) {
        Down({250, 200});
        // These 15 pixels only start the drag. The content follows from here, so it moves by `by`
        // and not by 15 + `by`.
        Move({250, 215});
        // The last step ends exactly where the finger lifts, so the release adds no movement.
        // Fewer steps mean bigger jumps and so a faster drag.
        for (int i = 1; i <= steps; ++i) Move({250, 215 + by * static_cast<float>(i) / static_cast<float>(steps)});
        // With `release` false the finger stays down, and the caller must lift it.
        if (release) Up({250, 215 + by});
    }

    RectTransform* view_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<Vector2> changes_;
};

TEST_F(ScrollTest, ClampedContentStaysWithinTheView) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stays where the finger leaves it, so exact positions can be
    // compared.
    scroll_->inertia = false;
    Frame();
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1) << "starts at the top";
    DragBy(150);
    EXPECT_FLOAT_EQ(ContentY(), 150);
    // The normalized position runs from 1 at the top to 0 at the bottom: 1 - 150 / 400 = 0.625.
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.625f);
    DragBy(1000);
    EXPECT_FLOAT_EQ(ContentY(), 400) << "stops at the bottom end";
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
    DragBy(-2000);
    EXPECT_FLOAT_EQ(ContentY(), 0) << "and at the top end";

    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    // A value above 1 is held to the top, just as a drag is.
    scroll_->SetVerticalNormalizedPosition(1.5f);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    Frame();
    ASSERT_FALSE(changes_.empty());
    EXPECT_FLOAT_EQ(changes_.back().y, 1);
}

TEST_F(ScrollTest, ElasticOvershootResistsAndReturns) {
    Frame();
    // The finger stays down so that the overshoot can be read before the content starts back.
    DragBy(-100, 5, false);
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -100) << "the content lags the finger past the end";
    Up({250, 115});
    runtime_.RunFor(1.0);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollTest, AFlickCoastsAndSlowsDown) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Frame();
    // Three steps instead of five make this a quicker drag, and inertia is left at its default so
    // the speed outlives the release.
    DragBy(100, 3);
    float released = ContentY();
    Frame();
    float next = ContentY();
    EXPECT_GT(next, released) << "keeps moving after the finger left";
    runtime_.RunFor(3.0);
    // An exact comparison: the slowing has to end in a true zero, not a tiny remaining speed.
    EXPECT_EQ(scroll_->velocity(), Vector2(0, 0)) << "and comes to rest";
    EXPECT_LE(ContentY(), 400);
}

TEST_F(ScrollTest, DraggingTheListTakesThePressFromAButtonAndClipsTouches) {
    int clicks = 0;
    Button* row = MakeButton("Row", content_, {0, -60}, {300, 50}, &clicks);
    // Anchored to the content's top, the row has its lower edge 60 below it: 300 - 60 = 240.
    row->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    Frame();
    // The row spans y 240..290 on screen, inside the view (100..300).
    Tap({250, 260});
    EXPECT_EQ(clicks, 1);
    Down({250, 260});
    // The press lands on the button, and this move of 15 pixels turns it into a drag of the list.
    // The next one carries the content by at least 300 - 275 = 25.
    Move({250, 275});
    Move({250, 300});
    Up({250, 300});
    EXPECT_EQ(clicks, 1) << "a drag of the list is not a click on the row";
    EXPECT_GE(ContentY(), 25) << "the list moved with the finger";
    EXPECT_EQ(content_->transform()->Find("Row")->gameObject()->GetComponent<Button>()->state(),
              Selectable::State::Normal);

    // Content below the view's bottom edge is not touched there.
    GameObject* below = MakeImage("Below", content_, {0, -260}, {300, 50})->gameObject();
    below->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    Frame();
    EXPECT_EQ(events().RaycastAt({250, 80}), nullptr) << "spans 40..90, the view starts at 100";
    // (1 - 0.875) * 400 scrolls to 50 whatever the earlier drag left, so the image now spans
    // 90..140 and the point at 110 lies both in it and in the view.
    scroll_->SetVerticalNormalizedPosition(0.875f);
    EXPECT_EQ(events().RaycastAt({250, 110}), below) << "scrolled up by 50 into the view";
}

} // namespace
} // namespace vf::test
