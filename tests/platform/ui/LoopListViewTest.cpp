// The recycling, snapping list: a fixed set of views however far it scrolls, data indices wrapped
// both ways in an endless list, where a release comes to rest, the item it reports at the snap
// point, and the ends a provider sets.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/LoopListViewItem.h"

namespace vf::test {
namespace {

constexpr float kSpacing = 300;
constexpr int kDataCount = 7;
// The list's viewport on screen: 900 x 200 from (190, 300), so its snap point is at x = 640.
constexpr Vector2 kViewOrigin{190, 300};
constexpr Vector2 kViewSize{900, 200};
constexpr float kSnapX = 640;
constexpr float kRowY = 400;

class LoopListViewTest : public UiTest {
protected:
    LoopListViewTest() {
        list_ = MakeRect("List", canvasRect(), kViewOrigin, kViewSize)->gameObject()->AddComponent<LoopListView>();
        list_->itemSpacing = kSpacing;
        list_->AddItemTemplate(Prefab("Card", [this](Transform* parent) {
            ++builds_;
            RectTransform* card = RectTransform::Create("Card", parent->gameObject()->GetComponent<RectTransform>());
            card->SetSizeDelta({280, 180});
            card->gameObject()->AddComponent<Image>();
            return card->gameObject();
        }));
    }

    // An endless list whose views are named after the data entry they show: "Card <0..6>".
    void StartEndless() {
        list_->InitListView(LoopListView::kEndless, [](LoopListView& list, int index) {
            LoopListViewItem* item = list.NewListViewItem("Card");
            item->gameObject()->SetName("Card " + std::to_string(LoopListView::WrapIndex(index, kDataCount)));
            return item;
        });
    }
    void StartCounted(int count) {
        list_->InitListView(count, [](LoopListView& list, int) { return list.NewListViewItem("Card"); });
    }

    // A finger drag along the row, dx pixels in steps of at most `step`, held still for holdFrames
    // before it lifts (a held finger lets the list's speed die down).
    void Drag(float dx, float step, int holdFrames = 0) {
        Vector2 at{kSnapX, kRowY};
        Down(at);
        int steps = static_cast<int>(std::ceil(std::fabs(dx) / step));
        for (int i = 1; i <= steps; ++i) Move({at.x + dx * static_cast<float>(i) / static_cast<float>(steps), kRowY});
        for (int i = 0; i < holdFrames; ++i) Frame();
        Up({at.x + dx, kRowY});
    }
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // The scroll position with the item at the snap point.
    static double PlaceOf(int itemIndex) { return itemIndex * static_cast<double>(kSpacing); }
    LoopListViewItem* ShownAt(int itemIndex) const {
        for (int i = 0; i < list_->ShownItemCount(); ++i)
            if (list_->GetShownItemByIndex(i)->ItemIndex() == itemIndex) return list_->GetShownItemByIndex(i);
        return nullptr;
    }
    int ActiveViews() const {
        int count = 0;
        for (Transform* child : list_->transform()->children())
            if (child->gameObject()->activeSelf()) ++count;
        return count;
    }
    // The shown items are consecutive, left to right, each drawn where its distance says.
    void ExpectShownInOrder() const {
        list_->UpdateAllShownItemSnapData();
        for (int i = 0; i < list_->ShownItemCount(); ++i) {
            LoopListViewItem* item = list_->GetShownItemByIndex(i);
            ASSERT_NE(item, nullptr);
            if (i > 0) {
                EXPECT_EQ(item->ItemIndex(), list_->GetShownItemByIndex(i - 1)->ItemIndex() + 1);
            }
            double expected = PlaceOf(item->ItemIndex()) - list_->scrollPosition();
            EXPECT_NEAR(item->DistanceWithViewPortSnapCenter(), expected, 0.01);
            EXPECT_NEAR(item->GetComponent<RectTransform>()->ScreenCenter().x, kSnapX + expected, 0.01);
        }
    }

    LoopListView* list_ = nullptr;
    int builds_ = 0;
};

TEST_F(LoopListViewTest, RecyclingKeepsTheViewCountFixedHoweverFarItScrolls) {
    StartEndless();
    // At rest on an item the 900-wide viewport overlaps three 300-wide slots; between items, four.
    EXPECT_EQ(list_->ShownItemCount(), 3);
    int most = 0;
    auto watch = [&] {
        most = std::max(most, list_->ShownItemCount());
        EXPECT_EQ(ActiveViews(), list_->ShownItemCount()) << "a view left the viewport without going back";
    };
    list_->SetSnapTargetItemIndex(60);
    for (int i = 0; i < 40; ++i) {
        Frame();
        watch();
    }
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 60);
    for (int round = 0; round < 4; ++round) {
        Drag(round % 2 ? 700.0f : -700.0f, 40);
        watch();
        Settle(20);
        watch();
    }
    list_->MovePanelToItemIndex(-5000, 150);
    watch();
    EXPECT_LE(most, 4);
    EXPECT_EQ(builds_, most) << "only as many views are built as were ever shown at once";
    EXPECT_EQ(static_cast<int>(list_->transform()->children().size()), builds_);
    ExpectShownInOrder();
}

TEST_F(LoopListViewTest, AnEndlessListWrapsTheDataIndexBothWays) {
    StartEndless();
    struct Row {
        int itemIndex;
        int entry;
    } rows[] = {{0, 0}, {6, 6}, {7, 0}, {-1, 6}, {-7, 0}, {-8, 6}, {-15, 6}, {700, 0}, {-701, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE("item " + std::to_string(row.itemIndex));
        list_->MovePanelToItemIndex(row.itemIndex);
        EXPECT_EQ(list_->CurSnapNearestItemIndex(), row.itemIndex);
        ASSERT_NE(ShownAt(row.itemIndex), nullptr);
        EXPECT_EQ(ShownAt(row.itemIndex)->name(), "Card " + std::to_string(row.entry));
        EXPECT_EQ(ShownAt(row.itemIndex - 1)->name(), "Card " + std::to_string((row.entry + 6) % 7));
        EXPECT_EQ(ShownAt(row.itemIndex + 1)->name(), "Card " + std::to_string((row.entry + 1) % 7));
        ExpectShownInOrder();
    }

    // Dragged across index 0 from the right: the views on the negative side wrap as well.
    list_->MovePanelToItemIndex(1);
    Drag(3 * kSpacing + 10, 30, 10);
    Settle();
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), -2);
    EXPECT_EQ(ShownAt(-2)->name(), "Card 5");

    struct WrapRow {
        int index, count, wrapped;
    } wraps[] = {{-1, 12, 11}, {25, 12, 1}, {-12, 12, 0}, {INT_MIN, 12, 4}, {INT_MAX, 7, 1}, {-3, 0, -3}};
    for (const WrapRow& w : wraps) {
        SCOPED_TRACE(std::to_string(w.index) + " of " + std::to_string(w.count));
        EXPECT_EQ(LoopListView::WrapIndex(w.index, w.count), w.wrapped);
    }
}

TEST_F(LoopListViewTest, ALetGoComesToRestOnTheItemItsGlideCarriesTo) {
    // A held finger stops the list, so only the dragged distance counts; the first 12 pixels of a
    // drag only pass the drag threshold.
    struct Row {
        const char* what;
        float dx;
        int expected;
    } rows[] = {
        {"under half a stride left stays", -(12 + 0.4f * kSpacing), 0},
        {"over half a stride left moves on", -(12 + 0.6f * kSpacing), 1},
        {"over half a stride right moves back", 12 + 0.6f * kSpacing, -1},
        {"two and a half strides right", 12 + 2.6f * kSpacing, -3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartEndless();
        Drag(row.dx, 12, 20);
        EXPECT_TRUE(list_->isSnapping() || list_->scrollPosition() == PlaceOf(row.expected));
        Settle(30);
        EXPECT_FALSE(list_->isSnapping());
        EXPECT_EQ(list_->CurSnapNearestItemIndex(), row.expected);
        EXPECT_DOUBLE_EQ(list_->scrollPosition(), PlaceOf(row.expected)) << "rests exactly on the item";
    }

    // A flick of a little over one stride carries on past where the finger let go.
    StartEndless();
    Drag(-(12 + 1.1f * kSpacing), 60);
    int frames = 0;
    while (list_->isSnapping() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_GE(list_->CurSnapNearestItemIndex(), 2);
    EXPECT_LE(frames / 60.0, list_->maxSnapSeconds + 0.02) << "the glide ends within maxSnapSeconds";
    EXPECT_DOUBLE_EQ(list_->scrollPosition(), PlaceOf(list_->CurSnapNearestItemIndex()));

    // A list of five stops at its ends, however hard it is flung.
    StartCounted(5);
    Drag(-3000, 150);
    Settle();
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 4);
    Drag(3000, 150);
    Settle();
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 0);
    Drag(200, 50);
    EXPECT_GE(list_->scrollPosition(), 0.0) << "never dragged before the first item";
    Settle();
}

TEST_F(LoopListViewTest, ReportsTheItemNearestTheSnapPointAsItPasses) {
    StartEndless();
    std::vector<int> reported;
    list_->onSnapNearestChanged.Subscribe([&](int index) { reported.push_back(index); });
    list_->SetSnapTargetItemIndex(3);
    while (list_->isSnapping()) {
        Frame();
        EXPECT_EQ(list_->CurSnapNearestItemIndex(), std::lround(list_->scrollPosition() / kSpacing));
        ExpectShownInOrder();
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));

    // Stepping as the arrow buttons do, and a tap on the item to the left of the centre.
    list_->SetSnapTargetItemIndex(list_->CurSnapNearestItemIndex() + 1);
    Settle(20);
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 4);
    Tap({kSnapX - kSpacing, kRowY});
    Settle(20);
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 3);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4, 3}));

    // Moved off an item by an offset, it glides to the nearest one, or lands there at once.
    list_->MovePanelToItemIndex(10, -100);
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 10);
    EXPECT_DOUBLE_EQ(list_->scrollPosition(), PlaceOf(10) + 100);
    Settle(30);
    EXPECT_DOUBLE_EQ(list_->scrollPosition(), PlaceOf(10));
    list_->MovePanelToItemIndex(20, 200);
    list_->FinishSnapImmediately();
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 19);
    EXPECT_DOUBLE_EQ(list_->scrollPosition(), PlaceOf(19));
}

TEST_F(LoopListViewTest, AProviderWithNothingToGiveEndsAnEndlessList) {
    // Items 0 to 9 only; the provider takes a view before it looks, as careless code might.
    std::vector<int> refused;
    list_->InitListView(LoopListView::kEndless, [&](LoopListView& list, int index) -> LoopListViewItem* {
        LoopListViewItem* item = list.NewListViewItem("Card");
        if (index < 0 || index > 9) {
            refused.push_back(index);
            return nullptr;
        }
        return item;
    });
    EXPECT_EQ(list_->ShownItemCount(), 2) << "item -1 is not there";
    for (int i = 0; i < 3; ++i) {
        Drag(600, 60);
        Settle(20);
        EXPECT_EQ(list_->CurSnapNearestItemIndex(), 0);
        EXPECT_GE(list_->scrollPosition(), 0.0);
    }
    list_->SetSnapTargetItemIndex(50);
    Settle();
    EXPECT_EQ(list_->CurSnapNearestItemIndex(), 9);
    EXPECT_EQ(refused, (std::vector<int>{-1, 10})) << "an end is asked for once";
    EXPECT_EQ(ActiveViews(), list_->ShownItemCount()) << "the views taken for refused items went back";

    LogCapture log;
    list_->InitListView(LoopListView::kEndless, [](LoopListView&, int) { return nullptr; });
    EXPECT_EQ(list_->ShownItemCount(), 0);
    EXPECT_TRUE(log.Contains("LoopListView 'List': the provider has no item 0"));
    Drag(-400, 40);
    Settle();
    EXPECT_EQ(ActiveViews(), 0);
}

} // namespace
} // namespace vf::test
