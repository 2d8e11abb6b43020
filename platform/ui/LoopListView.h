// A horizontal list that shows only the items inside its viewport (the rect of its own object) and
// reuses their views as they scroll past: a view leaving the viewport goes back to the pool of the
// template it was built from, and the next item to come in takes it. The list drags with a finger
// or the mouse; let go, it glides on with the release speed and comes to rest with an item centred
// on the snap point. It may hold a fixed number of items or be endless: item indices then run
// without bounds both ways and the caller wraps them onto its data (WrapIndex). It reports the item
// nearest the snap point and each shown item's distance from it. Runs in Update on unscaled time.
//
// Items sit on a fixed stride, itemSpacing between neighbouring centres, vertically centred. An item
// is shown while its slot (itemSpacing wide around its centre) overlaps the viewport. The provider
// fills the view for an index (from NewListViewItem) or gives null where the list ends: the list then
// stops with the last item it has at the snap point and does not ask for that index again until it
// is started anew. Tapping a shown item glides it to the snap point.
//
// Positions are in the viewport's local units, so a scaled list keeps its numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class LoopListViewItem;
class RectTransform;

class LoopListView final : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IPointerClickHandler {
public:
    using ItemProvider = std::function<LoopListViewItem*(LoopListView& list, int itemIndex)>;
    static constexpr int kEndless = -1;

    float itemSpacing = 300;
    float snapPoint = 0.5f;        // along the viewport: 0 its left edge, 1 its right edge
    float flingSeconds = 0.2f;     // a release carries on as far as its speed goes in this time
    float snapSeconds = 0.2f;      // the glide to a neighbouring item from rest
    float maxSnapSeconds = 0.45f;  // the longest glide, after a hard fling or a far jump
    // The item nearest the snap point changed; raised with its index.
    Event<int> onSnapNearestChanged;

    // Views for NewListViewItem(prefab.name()) are built by the prefab under the list's object.
    void AddItemTemplate(Prefab prefab);
    // Starts (or restarts) the list at item 0: itemCount items from index 0, or kEndless. Every shown
    // view goes back to its pool first.
    void InitListView(int itemCount, ItemProvider provider);
    bool IsInitialized() const { return static_cast<bool>(provider_); }

    // A free view of the template, built when the pool has none; null (and a log line) for an unknown
    // template. Meant for the provider: the view is shown only once the provider returns it.
    LoopListViewItem* NewListViewItem(const std::string& templateName);

    // Jumps so that the item's centre is `offset` after the snap point, stopping any motion. The list
    // then glides to the nearest item, or lands there at once with FinishSnapImmediately.
    void MovePanelToItemIndex(int itemIndex, float offset = 0);
    // Ends the current glide (a drag's included) where it would have come to rest.
    void FinishSnapImmediately();
    // Glides to the item (held within the list's ends).
    void SetSnapTargetItemIndex(int itemIndex);

    // Measures every shown item's distance from the snap point.
    void UpdateAllShownItemSnapData();
    int ShownItemCount() const { return static_cast<int>(shown_.size()); }
    // The shown items from left to right; null outside 0 .. ShownItemCount() - 1.
    LoopListViewItem* GetShownItemByIndex(int position) const;
    // The item whose centre is nearest the snap point, within the list's ends (an empty list: the
    // index its scroll position would have).
    int CurSnapNearestItemIndex() const;

    // An item index wrapped onto `count` entries of data: -1 of 12 is 11, 25 of 12 is 1. A count of 0
    // or less gives the index unchanged.
    static int WrapIndex(int itemIndex, int count);

    bool isDragging() const { return dragging_; }
    bool isSnapping() const { return snapping_; }
    // The scroll position: item i is at the snap point when it equals i * itemSpacing.
    double scrollPosition() const { return position_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    struct Template {
        Prefab prefab;
        std::vector<Ref<LoopListViewItem>> free;
    };
    // Where the scroll position may go: the first and last item's places.
    double MinPosition() const;
    double MaxPosition() const;
    int ClampIndex(int itemIndex) const;
    int NearestIndexAt(double position) const;
    void StartSnap(int itemIndex, float velocity);
    void StepSnap(float dt);
    // Shows the items the viewport overlaps, asking the provider for new ones, and places them.
    void Refresh();
    bool FillRange();
    void Release(LoopListViewItem* item);
    void ReleaseAll();
    void Place();
    void ReportNearest();
    bool PointerLocal(const PointerEventData& data, float& x) const;

    std::vector<Template> templates_;
    ItemProvider provider_;
    // The known ends, inclusive: from the item count, or found where the provider gave null.
    int firstIndex_ = 0;
    int lastIndex_ = 0;
    std::vector<Ref<LoopListViewItem>> shown_; // consecutive indices, left to right

    double position_ = 0;
    float velocity_ = 0; // of the scroll position, units per second
    bool dragging_ = false;
    float dragStartPointer_ = 0;
    double dragStartPosition_ = 0;
    double sampledPosition_ = 0; // the position at the last velocity sample

    bool snapping_ = false;
    int snapTarget_ = 0;
    double snapFrom_ = 0;
    float snapTangent_ = 0; // the glide's starting slope, in units over the whole glide
    float snapDuration_ = 0;
    float snapElapsed_ = 0;

    int reportedNearest_ = 0;
};

} // namespace vf
