// The arena carousel on a test catalogue: the item it starts on, the entry it writes to the session
// as it moves (arrows, wrap-around), how cards fade and shrink with their distance from the centre,
// the provider's ends, and Survival, where the list is not started.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/LoopListViewItem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "ui/MapUIItem.h"
#include "ui/MapUIScrollView.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// Gives each test a session, a catalogue of 12 entries and an empty slot, but no carousel. A test
// first sets the mode, the entries or the slot's width and then calls Build, which also fills the
// list pointer that CardOf and CentredCard read. Three numbers must be kept apart: an item's index
// in the long list, its place among the items shown now, and the catalogue entry it stands for,
// which is the item index wrapped by the number of entries.
class MapCarousel : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        session = GameObject::Create("GameManager")->AddComponent<GameManager>();
        catalogue = GameObject::Create("GameData")->AddComponent<GameData>();
        UseEntries(12);
        canvas = Widgets::MakeCanvas("Screen", 0);
        slot = Widgets::MakeRect(canvas, "MapSlot", {0.5f, 0}, {0, 120}, {640, 270});
    }
    void TearDown() override { InputFeed::Reset(); }

    // Entries named "Arena 0" .. "Arena <count - 1>", each with its own picture.
    void UseEntries(int count) {
        // Replaces the whole list, and the number in each name lets a test read from a card which
        // entry it shows.
        catalogue->Maps.clear();
        for (int i = 0; i < count; ++i) {
            MapData entry;
            entry.Name = "Arena " + std::to_string(i);
            // A separate drawing for each entry means that comparing a card's picture with the
            // catalogue's tells entries apart, though all the drawings are empty.
            entry.Icon = std::make_shared<VectorDrawing>();
            catalogue->Maps.push_back(entry);
        }
    }
    // Stores the carousel and its list for the helpers; after a test destroys the carousel,
    // neither pointer may be used until the next Build.
    MapUIScrollView* Build() {
        carousel = MapUIScrollView::Build(slot);
        list = carousel->lo0pListView.Get();
        return carousel;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            InputFeed::BeginFrame();
            rt.Tick(1.0 / 60.0);
        }
    }
    // The 30 frames are half a second at 60 a second, which gives the list time to finish its step
    // before the caller looks at it.
    void Tap(const char* name) {
        EventSystem::Of(rt).SimulateTap(GameObject::Find(name));
        Frames(30);
    }
    // Searches the items shown at the moment by their item index, so the result is null when that
    // item is out of view.
    MapUIItem* CardOf(int itemIndex) const {
        for (int i = 0; i < list->ShownItemCount(); ++i)
            if (LoopListViewItem* item = list->GetShownItemByIndex(i); item->ItemIndex() == itemIndex)
                return item->GetComponent<MapUIItem>();
        return nullptr;
    }
    MapUIItem* CentredCard() const { return CardOf(list->CurSnapNearestItemIndex()); }

    GameManager* session = nullptr;
    GameData* catalogue = nullptr;
    RectTransform* canvas = nullptr;
    RectTransform* slot = nullptr;
    MapUIScrollView* carousel = nullptr;
    LoopListView* list = nullptr;
};

TEST_F(MapCarousel, StartsThreeItemsShortOfTwoHundredRoundsAndChoosesTheCentredEntry) {
    struct Row {
        // The first item is 200 rounds less 3: 200 * 12 - 3 = 2397, and 2397 % 12 = 9. With a
        // single entry it is 197, and every item wraps to entry 0.
        int entries, firstItem, entry;
    } rows[] = {{12, 2397, 9}, {25, 4997, 22}, {1, 197, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.entries) + " entries");
        UseEntries(row.entries);
        // The start value 21 is none of the expected entries, so the check after one frame can
        // pass only if the carousel has written the session.
        session->MapUIIndex = 21;
        Build();
        EXPECT_EQ(MapUIScrollView::Instance(), carousel);
        EXPECT_EQ(list->CurSnapNearestItemIndex(), row.firstItem);
        EXPECT_FALSE(list->isSnapping()) << "it lands at once";
        // The carousel knows its entry right after Build, while the session is checked only after
        // a frame has run.
        EXPECT_EQ(carousel->CurrentMapData(), row.entry);
        Frames(1);
        EXPECT_EQ(session->MapUIIndex, row.entry);
        ASSERT_NE(CentredCard(), nullptr);
        EXPECT_EQ(CentredCard()->mapText->text, "Arena " + std::to_string(row.entry));
        EXPECT_EQ(CentredCard()->backgroundImage->drawing, catalogue->Maps[row.entry].Icon);
        // The carousel must be gone before the next round builds another in the same slot; the
        // frame lets the destruction take effect, and the shared instance is null after it.
        rt.Destroy(carousel->gameObject());
        Frames(1);
        EXPECT_EQ(MapUIScrollView::Instance(), nullptr);
    }
}

TEST_F(MapCarousel, TheArrowsStepAroundTheEntriesAndTheSessionFollowsEveryFrame) {
    Build();
    // The steps start from entry 9, where a list of 12 opens. The third step wraps from 11 to 0
    // and the fourth goes back across the same seam.
    struct Step {
        const char* button;
        int entry;
    } steps[] = {{"nextMapButton", 10},     {"nextMapButton", 11}, {"nextMapButton", 0},
                 {"previousMapButton", 11}, {"previousMapButton", 10}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.entry));
        Tap(step.button);
        EXPECT_EQ(carousel->CurrentMapData(), step.entry);
        EXPECT_EQ(session->MapUIIndex, step.entry);
        EXPECT_EQ(CentredCard()->mapText->text, "Arena " + std::to_string(step.entry));
    }

    // A long glide: every frame the session holds the entry of the item nearest the centre.
    list->SetSnapTargetItemIndex(list->CurSnapNearestItemIndex() + 17);
    // The glide covers 17 items, more than one round of 12, so the entry wraps on the way. The
    // session is compared in each frame and not just at rest, which would catch a value written
    // only when the list stops.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        EXPECT_EQ(session->MapUIIndex, LoopListView::WrapIndex(list->CurSnapNearestItemIndex(), 12));
    }
    // The arrows left entry 10, so the glide must have ended within the 40 frames at 27 % 12 = 3.
    EXPECT_EQ(session->MapUIIndex, (10 + 17) % 12);
}

TEST_F(MapCarousel, CardsFadeAndShrinkWithTheirDistanceFromTheCentre) {
    // Wide enough to show cards 600 units out; the glow is on while any card is at the centre.
    slot->SetSizeDelta({1280, 270});
    Build();
    // One item is followed through all the rows; each row moves the list so that this card lies at
    // the given distance.
    int item = list->CurSnapNearestItemIndex();
    // closeness a = 1 - |d| / 900; opacity c * c with c = a cut to 0 below 0.3; scale c, at least 0.7.
    struct Row {
        // At 300 the closeness is 1 - 300 / 900 = 2/3, so the opacity is 4/9 and the scale is held
        // at 0.7. At 700 it is about 0.22, under the cut, so the card vanishes but keeps the scale
        // 0.7.
        float distance, opacity, scale;
        // The glow can be on while the followed card is far out: at 300 and -600 another card
        // stands at the centre. The rows for 5 and 10 lie on either side of the distance that
        // still counts as centred.
        bool glow;
    } rows[] = {
        {0, 1, 1, true},
        {5, (1 - 5 / 900.0f) * (1 - 5 / 900.0f), 1 - 5 / 900.0f, true},
        {10, (1 - 10 / 900.0f) * (1 - 10 / 900.0f), 1 - 10 / 900.0f, false},
        {-90, 0.81f, 0.9f, false},
        {300, 4 / 9.0f, 0.7f, true},
        {-600, 1 / 9.0f, 0.7f, true},
        {-450, 0.25f, 0.7f, false},
        {700, 0, 0.7f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("at " + std::to_string(row.distance));
        list->MovePanelToItemIndex(item, row.distance);
        // The update is called directly, so no frame runs in which the list could move the card
        // away from the distance just set.
        carousel->LateUpdate();
        MapUIItem* card = CardOf(item);
        ASSERT_NE(card, nullptr);
        EXPECT_NEAR(card->content->alpha, row.opacity, 1e-4);
        EXPECT_NEAR(card->content->transform()->localScale().x, row.scale, 1e-4);
        EXPECT_NEAR(card->content->transform()->localScale().y, row.scale, 1e-4);
        EXPECT_EQ(carousel->particle->activeSelf(), row.glow);
    }
}

TEST_F(MapCarousel, TheProviderGivesItemsZeroToNineThousandNineHundredNinetyNine) {
    Build();
    // Capturing starts after Build, so the counts below hold nothing logged while the list was
    // filled.
    LogCapture log;
    EXPECT_EQ(carousel->onGetItemByIndex(*list, -1), nullptr);
    EXPECT_FALSE(log.Contains("Item null")) << "a negative index is refused without a word";
    EXPECT_EQ(carousel->onGetItemByIndex(*list, 10000), nullptr);
    EXPECT_EQ(log.Count("Item null"), 1);

    // Item 9998 is centred so that the last item, 9999, is in view as its neighbour.
    list->MovePanelToItemIndex(9998);
    Frames(1);
    EXPECT_EQ(CardOf(9999)->mapText->text, "Arena 3") << "9999 is entry 9999 % 12";
    // The first tap reaches 9999 and the second has nowhere to go, so the index stays there.
    Tap("nextMapButton");
    Tap("nextMapButton");
    EXPECT_EQ(list->CurSnapNearestItemIndex(), 9999) << "the list ends at the last item";
    // One message came from the direct call with 10000 above and one from the list's own request,
    // so the list does not repeat a request that was refused.
    EXPECT_EQ(log.Count("Item null"), 2) << "asked once for the item past the end";
}

TEST_F(MapCarousel, InSurvivalTheSurvivalEntriesAreTakenAndTheListIsNotStarted) {
    MapData run;
    run.Name = "Survival Run";
    // The 12 ordinary entries stay in the catalogue, so a size of 1 below shows which of the two
    // lists was taken.
    catalogue->SurvivalMaps = {run};
    session->GameMode = GameMode::Survival;
    Build();
    EXPECT_FALSE(list->IsInitialized());
    EXPECT_EQ(list->ShownItemCount(), 0);
    ASSERT_EQ(carousel->mapDatas.size(), 1u);
    EXPECT_EQ(carousel->mapDatas[0].Name, "Survival Run");
    // With no item shown, the current entry is 0 and not a value worked out from the list.
    EXPECT_EQ(carousel->CurrentMapData(), 0);
}

} // namespace
} // namespace vf
