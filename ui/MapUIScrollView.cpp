/*
 * Runs an endless, snapping carousel of arenas and keeps the session's map index equal to the card
 * nearest the centre. Build wires the list, the arrows and the glow; Awake then loads the arenas
 * and starts the list many rounds in, so it can be scrolled both ways. The list asks
 * onGetItemByIndex for cards, and the arrows only set a new snap target. Each LateUpdate refits
 * the row, styles the cards by distance, drives the glow and stores the wrapped index.
 */
#include "ui/MapUIScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/LoopListViewItem.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "ui/MapUIItem.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The carousel's own units: a row this tall, at least this wide, scaled to fit its parent.
constexpr float kDesignHeight = 270;
constexpr float kMinDesignWidth = 460;
// This is 20 more than the card's width of 280.
constexpr float kItemSpacing = 300;
// Closeness from which a card's name fades in.
constexpr float kNameFrom = 0.75f;
// How many rounds of the entries the list starts in.
constexpr int kStartRounds = 200;

constexpr float kArrowSize = 68;
constexpr float kArrowInset = 10;

// The glow: a gold rim and a soft halo around the centred card's frame. It pops in and breathes.
constexpr float kGlowRim = 5;
constexpr float kGlowHalo = 12;
constexpr float kGlowPopSeconds = 0.18f;
constexpr float kGlowPopScale = 1.08f;
constexpr float kGlowBreathsPerSecond = 0.7f;

// Draws an arrowhead as one line through three points. Pointing right it runs from (-0.128, -0.3)
// to the tip (0.16, 0) and back to (-0.128, 0.3); a negative tip mirrors it.
std::shared_ptr<const VectorDrawing> Chevron(bool pointsRight) {
    auto drawing = std::make_shared<VectorDrawing>();
    VectorLayer stroke;
    stroke.shape = VectorShape::Polyline;
    float tip = pointsRight ? 0.16f : -0.16f;
    stroke.points = {{-tip * 0.8f, -0.3f}, {tip, 0}, {-tip * 0.8f, 0.3f}};
    stroke.stroke = Palette::Ink;
    stroke.strokeWidth = 0.15f;
    stroke.strokeWidthEnd = 0.15f;
    drawing->layers.push_back(std::move(stroke));
    return drawing;
}

Button* MakeArrow(RectTransform* parent, const char* name, bool pointsRight) {
    Vector2 edge{pointsRight ? 1.0f : 0.0f, 0.5f};
    // The inset changes sign with the side so that both arrows move inwards from their edge. The
    // height is that of the picture frame's centre, not of the whole card.
    Vector2 position{pointsRight ? -kArrowInset : kArrowInset, MapUIItem::kFrameCenterY};
    Button* button = Widgets::MakeButton(parent, name, "", edge, position, {kArrowSize, kArrowSize}, Palette::Text);
    // Half the button's size as radius makes it round.
    button->GetComponent<Image>()->cornerRadius = kArrowSize / 2;
    RectTransform* glyph = Widgets::MakeFill(button->GetComponent<RectTransform>(), "Chevron");
    Image* chevron = Widgets::AddImage(glyph, Color::White());
    chevron->drawing = Chevron(pointsRight);
    chevron->raycastTarget = false;
    return button;
}

// Makes two rounded rectangles about the frame's centre: a faint halo of 304 by 188 and a solid
// rim of 290 by 174. It starts inactive, and ShowGlow turns it on.
GameObject* MakeGlow(RectTransform* viewport) {
    Vector2 frame{MapUIItem::kFrameWidth, MapUIItem::kFrameHeight};
    Vector2 at{0, MapUIItem::kFrameCenterY};
    RectTransform* glow = Widgets::MakeRect(viewport, "CenterGlow", {0.5f, 0.5f}, at,
                                            frame + Vector2{2 * kGlowHalo, 2 * kGlowHalo});
    // The glow covers the centred card, so it must let presses and drags through to what lies
    // beneath.
    glow->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Widgets::AddImage(glow, Palette::Gold.WithAlpha(0.18f), MapUIItem::kFrameRadius + kGlowHalo);
    RectTransform* rim = Widgets::MakeRect(glow, "Rim", {0.5f, 0.5f}, {}, frame + Vector2{2 * kGlowRim, 2 * kGlowRim});
    // Each radius grows by the same amount as its margin, 18 + 5 here, so the glow's corners run
    // parallel to those of the frame.
    Widgets::AddImage(rim, Palette::Gold, MapUIItem::kFrameRadius + kGlowRim);
    glow->gameObject()->SetActive(false);
    return glow->gameObject();
}

} // namespace

// Turns the list's running index into an entry of mapDatas, for example 2003 into 3 with 10
// arenas. Without a list it starts from 0, and with no arenas the index is returned as it is.
int MapUIScrollView::CurrentMapData() const {
    LoopListView* list = lo0pListView.Get();
    int nearest = list ? list->CurSnapNearestItemIndex() : 0;
    if (mapDatas.empty()) return nearest;
    return LoopListView::WrapIndex(nearest, static_cast<int>(mapDatas.size()));
}

// Counts from the card nearest the centre at the moment of the press, not from the previous
// target. The index is left unwrapped so the list moves one card and does not run back through the
// whole row.
void MapUIScrollView::OnBack() {
    if (LoopListView* list = lo0pListView.Get()) list->SetSnapTargetItemIndex(list->CurSnapNearestItemIndex() - 1);
}

void MapUIScrollView::OnNext() {
    if (LoopListView* list = lo0pListView.Get()) list->SetSnapTargetItemIndex(list->CurSnapNearestItemIndex() + 1);
}

// The list calls this for each card it wants to show. Null means there is no card at that index,
// which is the case below 0 and from kItemSlots on.
LoopListViewItem* MapUIScrollView::onGetItemByIndex(LoopListView& listView, int index) {
    if (index < 0) return nullptr;
    if (index >= kItemSlots) {
        Log::Warning("Item null");
        return nullptr;
    }
    // The name must match the template registered in Build, or the list has nothing to make the
    // card from.
    LoopListViewItem* item = listView.NewListViewItem("MapUIItem");
    if (!item) return nullptr;
    if (auto* card = item->GetComponent<MapUIItem>()) card->SetItemData(mapDatas, index);
    return item;
}

MapUIScrollView* MapUIScrollView::Build(RectTransform* parent) {
    BuildScope scope;
    RectTransform* root = Widgets::MakeRect(parent, "MapUIScrollView", {0.5f, 0.5f}, {}, {kMinDesignWidth, kDesignHeight});

    RectTransform* viewport = Widgets::MakeFill(root, "MapList");
    auto* list = viewport->gameObject()->AddComponent<LoopListView>();
    list->itemSpacing = kItemSpacing;
    list->AddItemTemplate(Prefab("MapUIItem", MapUIItem::Build));
    GameObject* glow = MakeGlow(viewport);

    Button* previous = MakeArrow(root, "previousMapButton", false);
    Button* next = MakeArrow(root, "nextMapButton", true);

    auto* carousel = root->gameObject()->AddComponent<MapUIScrollView>();
    // Awake and LateUpdate work through these references, so they have to be set before the
    // component starts running.
    carousel->lo0pListView = list;
    carousel->particle = glow;
    carousel->previousMapButton = previous;
    carousel->nextMapButton = next;
    // The handlers hold a Ref and check it on each press, so a press after the carousel is gone
    // does nothing.
    Ref<MapUIScrollView> self(carousel);
    previous->onClick.Subscribe([self] {
        if (MapUIScrollView* c = self.Get()) c->OnBack();
    });
    next->onClick.Subscribe([self] {
        if (MapUIScrollView* c = self.Get()) c->OnNext();
    });
    return carousel;
}

void MapUIScrollView::Awake() {
    // The latest carousel to wake becomes the shared instance, replacing an earlier one.
    instance_ = this;
    root_ = GetComponent<RectTransform>();
    Fit();
    GameData* catalogue = GameData::Instance();
    GameManager* session = GameManager::Instance();
    if (!catalogue)
        Log::Warning("MapUIScrollView: the catalogue (GameData) is not loaded, so the arena carousel is empty");
    // Survival has its own arena list and leaves before the list view is set up, so no scrolling
    // cards are requested here.
    if (session && session->Survival()) {
        if (catalogue) mapDatas = catalogue->SurvivalMaps;
        return;
    }
    if (catalogue) mapDatas = catalogue->Maps;
    LoopListView* list = lo0pListView.Get();
    if (!list) {
        Log::Error("MapUIScrollView '" + name() + "': no list view (lo0pListView) to show the arenas in");
        return;
    }
    Ref<MapUIScrollView> self(this);
    list->InitListView(LoopListView::kEndless, [self](LoopListView& listView, int index) -> LoopListViewItem* {
        MapUIScrollView* carousel = self.Get();
        return carousel ? carousel->onGetItemByIndex(listView, index) : nullptr;
    });
    // Indexes below 0 give no card, so the list starts 200 rounds in. With 10 arenas that is 2000
    // - ITEM_OFFSET, and since 2000 is a whole number of rounds, only the offset decides which
    // arena comes first.
    list->MovePanelToItemIndex(static_cast<int>(mapDatas.size()) * kStartRounds - ITEM_OFFSET, 0);
    // Ends the snap at once, so the screen opens on a resting card.
    list->FinishSnapImmediately();
}

void MapUIScrollView::LateUpdate() {
    Fit();
    bool centred = false;
    if (LoopListView* list = lo0pListView.Get()) {
        // The distances read in the loop come from this update, so it has to run first.
        list->UpdateAllShownItemSnapData();
        // A length of at least 1 prevents a division by zero when DistanceToScal is 0 or negative.
        float fadeLength = static_cast<float>(std::max(DistanceToScal, 1));
        for (int i = 0; i < list->ShownItemCount(); ++i) {
            LoopListViewItem* item = list->GetShownItemByIndex(i);
            auto* card = item ? item->GetComponent<MapUIItem>() : nullptr;
            CanvasGroup* body = card ? card->content.Get() : nullptr;
            if (!body) continue;
            // Closeness is 1 at the centre and falls evenly to 0 at fadeLength. If that is 400, a
            // card 40 away has 0.9, which gives alpha 0.81, scale 0.9 and name alpha 0.6, provided
            // alphaToHide and minCellSize are lower.
            float closeness = 1 - std::fabs(item->DistanceWithViewPortSnapCenter()) / fadeLength;
            float c = Mathf::Clamp01(closeness);
            // Cutting c to 0 also affects the scale below, so a hidden card sits at minCellSize.
            if (c < alphaToHide) c = 0;
            body->alpha = c * c;
            float s = Mathf::Clamp(c, minCellSize, 1);
            if (body->transform()->localScale() != Vector3{s, s, 1}) body->transform()->SetLocalScale({s, s, 1});
            // The name shows only as a card comes to rest: half-way names would crowd each other.
            if (CanvasGroup* name = card->mapTextGroup.Get())
                name->alpha = Mathf::Clamp01((closeness - kNameFrom) / (1 - kNameFrom));
            // Allows for small leftovers of movement: with a fade length of 400 the card counts as
            // centred within 4 units.
            if (closeness > 0.99f) centred = true;
        }
    }
    ShowGlow(centred, Runtime::Current().unscaledDeltaTime());
    // Stored every frame, so leaving the screen needs no extra confirming step. The number refers
    // to mapDatas, which is the survival list in survival mode.
    if (GameManager* session = GameManager::Instance()) session->MapUIIndex = CurrentMapData();
}

void MapUIScrollView::OnDestroy() {
    // Clears the pointer only if it is still this carousel, so removing an old one does not
    // unregister its successor.
    if (instance_ == this) instance_ = nullptr;
}

MapUIScrollView::~MapUIScrollView() {
    if (instance_ == this) instance_ = nullptr;
}

void MapUIScrollView::Fit() {
    RectTransform* root = root_.Get();
    RectTransform* parent = root ? root->parentRect() : nullptr;
    if (!parent) return;
    Vector2 size = parent->rect().Size();
    // The layout is redone only when the parent's size has changed, which makes the call in every
    // LateUpdate cheap.
    if (size == fittedTo_) return;
    fittedTo_ = size;
    // The tighter side decides. A parent of 1380 by 540 gives min(2, 3) = 2 and a row 690 wide,
    // which fills 1380 after scaling; one of 460 by 540 gives 1 and keeps the full 460.
    float scale = std::min(size.y / kDesignHeight, size.x / kMinDesignWidth);
    // A parent without a size yet gives no usable scale. Its later real size differs from the one
    // remembered, so the fit is then done.
    if (scale <= 0) return;
    root->SetSizeDelta({size.x / scale, kDesignHeight});
    root->transform()->SetLocalScale({scale, scale, 1});
}

void MapUIScrollView::ShowGlow(bool centred, float dt) {
    GameObject* glow = particle.Get();
    if (!glow) return;
    // The clock restarts only on a change, so the pop plays once for each time a card comes to
    // rest.
    if (glow->activeSelf() != centred) {
        glow->SetActive(centred);
        glowSeconds_ = 0;
    }
    if (!centred) return;
    glowSeconds_ += dt;
    float t = Mathf::Clamp01(glowSeconds_ / kGlowPopSeconds);
    // Fast at first, then slowing: after 0.09 of the 0.18 seconds t is 0.5 and eased is 0.875, so
    // the scale has already gone from 1.08 to 1.01.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    if (auto* rect = glow->GetComponent<RectTransform>()) rect->SetVisualScale(kGlowPopScale + (1 - kGlowPopScale) * eased);
    // Once the pop is over, alpha swings between 0.7 and 1, one breath taking about 1.4 seconds.
    // Multiplying by eased makes the glow fade in from nothing.
    if (auto* group = glow->GetComponent<CanvasGroup>())
        group->alpha = eased * (0.85f + 0.15f * std::sin(glowSeconds_ * 2 * kPi * kGlowBreathsPerSecond));
}

} // namespace vf
