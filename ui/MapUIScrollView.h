// The arena carousel of the selection screen: an endless, snapping row of arena cards with arrow
// buttons either side. The card at the centre is the chosen arena: every frame it is written to
// GameManager.MapUIIndex, and the selection screen's Play reads CurrentMapData. Cards fade and
// shrink with their distance from the centre, and a glow marks the centre while a card rests there.
// In Survival it takes the Survival entries and leaves its list empty (the selection screen hides
// it then).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/MapData.h"

namespace vf {

class Button;
class CanvasGroup;
class GameObject;
class LoopListView;
class LoopListViewItem;
class RectTransform;

class MapUIScrollView final : public Component {
public:
    // The list starts this many items before a multiple of the entry count.
    static constexpr int ITEM_OFFSET = 3;
    // Item indices the endless list may show: 0 to kItemSlots - 1. Starting 200 rounds of the entries
    // in, nobody scrolls to either end.
    static constexpr int kItemSlots = 10000;

    Ref<LoopListView> lo0pListView;
    int DistanceToScal = 900;   // list units from the centre over which a card fades and shrinks
    float alphaToHide = 0.3f;   // closeness below which a card is hidden
    float minCellSize = 0.7f;   // the smallest scale of a card
    std::vector<MapData> mapDatas;
    Ref<GameObject> particle;   // the centre's glow
    Ref<Button> previousMapButton;
    Ref<Button> nextMapButton;

    // The live carousel, or null.
    static MapUIScrollView* Instance() { return instance_; }

    // The entry of mapDatas at the centre: the nearest item's index wrapped onto the entries (the
    // raw index when there are none).
    int CurrentMapData() const;
    void OnBack();
    void OnNext();
    // The list's item provider.
    LoopListViewItem* onGetItemByIndex(LoopListView& listView, int index);

    // Builds the carousel centred in `parent`, scaled to its height (or to its width when it is too
    // narrow); it keeps fitting the parent when that is resized.
    static MapUIScrollView* Build(RectTransform* parent);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    ~MapUIScrollView() override;

private:
    void Fit();
    void ShowGlow(bool centred, float dt);

    Ref<RectTransform> root_;
    Vector2 fittedTo_{-1, -1};
    float glowSeconds_ = 0; // since the glow came on

    static inline thread_local MapUIScrollView* instance_ = nullptr;
};

} // namespace vf
