/*
 * Keeps one scroll position, `position_`, and derives what is on screen from it. Drags, glides and
 * jumps change that number; Refresh then holds it within the known ends, has FillRange swap views
 * in and out, places them and reports a new nearest item. The ends come from the item count and
 * move inwards when the provider gives null; `firstIndex_` above `lastIndex_` marks an empty list.
 * Views go round between `shown_` and their template's free pool. InitListView has to come first,
 * since Update and the drag handlers do nothing without a provider.
 */
#include "platform/ui/LoopListView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopListViewItem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace vf {
namespace {

// An endless list's ends until the provider shows where it stops.
constexpr int kEndlessFirst = std::numeric_limits<int>::min();
constexpr int kEndlessLast = std::numeric_limits<int>::max();
// Closer than this to an item's place counts as resting on it.
constexpr double kOnItem = 0.01;
// The dragged speed follows the finger with this time constant: quick enough that a flick's speed
// is caught in a few frames, slow enough to ride over one uneven frame.
constexpr float kVelocitySmoothingSeconds = 0.04f;
// Bounds the provider's refusals handled in one refresh; each one moves an end inwards.
constexpr int kRefreshPasses = 8;

} // namespace

void LoopListView::AddItemTemplate(Prefab prefab) {
    for (Template& t : templates_)
        if (t.prefab.name() == prefab.name()) {
            t.prefab = std::move(prefab);
            return;
        }
    templates_.push_back({std::move(prefab), {}});
}

// Any negative count makes the list endless, and a count of 0 gives the ends 0 and -1, which is
// the empty state. The provider can be called before this returns, because Refresh fills the
// viewport.
void LoopListView::InitListView(int itemCount, ItemProvider provider) {
    ReleaseAll();
    provider_ = std::move(provider);
    firstIndex_ = itemCount < 0 ? kEndlessFirst : 0;
    lastIndex_ = itemCount < 0 ? kEndlessLast : itemCount - 1;
    position_ = 0;
    velocity_ = 0;
    dragging_ = false;
    snapping_ = false;
    // Set before Refresh so that starting on item 0 does not count as a change and raises no
    // event.
    reportedNearest_ = CurSnapNearestItemIndex();
    Refresh();
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& templateName) {
    auto t = std::find_if(templates_.begin(), templates_.end(),
                          [&](const Template& entry) { return entry.prefab.name() == templateName; });
    if (t == templates_.end()) {
        Log::Error("LoopListView '" + name() + "': no item template named '" + templateName +
                   "'; add it with AddItemTemplate before the list asks for items");
        return nullptr;
    }
    while (!t->free.empty()) {
        LoopListViewItem* item = t->free.back().Get();
        t->free.pop_back();
        if (!item || item->IsDestroyRequested()) continue;
        item->gameObject()->SetActive(true);
        return item;
    }
    GameObject* object = t->prefab.Instantiate(transform());
    if (!object) return nullptr;
    RectTransform::Ensure(object);
    auto* item = object->GetComponent<LoopListViewItem>();
    if (!item) item = object->AddComponent<LoopListViewItem>();
    item->templateName_ = templateName;
    item->list_ = this;
    return item;
}

void LoopListView::MovePanelToItemIndex(int itemIndex, float offset) {
    dragging_ = false;
    snapping_ = false;
    velocity_ = 0;
    // An item's offset from the snap point is its place minus the position, so item 2 at spacing
    // 300 with offset 50 needs 2 * 300 - 50 = 550. Refresh pulls the result back if it lies past
    // an end.
    position_ = static_cast<double>(ClampIndex(itemIndex)) * itemSpacing - offset;
    Refresh();
}

void LoopListView::FinishSnapImmediately() {
    if (!provider_) return;
    // A running glide ends at its target. A drag is treated as if released now: at position 0 with
    // speed 900 and flingSeconds 0.2 it reaches 180, which rounds to item 1 at spacing 300.
    int target = snapping_ ? snapTarget_ : NearestIndexAt(dragging_ ? position_ + velocity_ * flingSeconds : position_);
    dragging_ = false;
    snapping_ = false;
    velocity_ = 0;
    if (firstIndex_ <= lastIndex_) position_ = static_cast<double>(ClampIndex(target)) * itemSpacing;
    Refresh();
}

void LoopListView::SetSnapTargetItemIndex(int itemIndex) {
    // A finger holding the list keeps it.
    if (!provider_ || dragging_) return;
    StartSnap(itemIndex, velocity_);
}

// Distances are a snapshot: scrolling does not update them, so call this again after the list has
// moved. With spacing 300 and position 750, item 3 gets 900 - 750 = 150.
void LoopListView::UpdateAllShownItemSnapData() {
    for (const Ref<LoopListViewItem>& ref : shown_)
        if (LoopListViewItem* item = ref.Get())
            item->distance_ = static_cast<float>(static_cast<double>(item->itemIndex_) * itemSpacing - position_);
}

LoopListViewItem* LoopListView::GetShownItemByIndex(int position) const {
    if (position < 0 || position >= ShownItemCount()) return nullptr;
    return shown_[position].Get();
}

int LoopListView::CurSnapNearestItemIndex() const { return NearestIndexAt(position_); }

int LoopListView::WrapIndex(int itemIndex, int count) {
    if (count <= 0) return itemIndex;
    int wrapped = itemIndex % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

void LoopListView::Awake() {
    RectTransform::Ensure(gameObject());
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
    // The gaps between items take drags too.
    if (!GetComponent<Graphic>()) gameObject()->AddComponent<Image>()->color = Color::Clear();
}

void LoopListView::Update() {
    if (!provider_) return;
    float dt = Runtime::Current().unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            float measured = static_cast<float>((position_ - sampledPosition_) / dt);
            // The share taken depends on the frame time, so the smoothing acts alike at different
            // frame rates: a 1/60 s frame closes about 34% of the gap to the measured speed.
            velocity_ += (measured - velocity_) * (1 - std::exp(-dt / kVelocitySmoothingSeconds));
            sampledPosition_ = position_;
        }
    } else {
        if (!snapping_ && firstIndex_ <= lastIndex_) {
            int nearest = NearestIndexAt(position_);
            if (std::fabs(static_cast<double>(nearest) * itemSpacing - position_) > kOnItem) StartSnap(nearest, 0);
        }
        if (snapping_) StepSnap(dt);
    }
    Refresh();
}

void LoopListView::OnDisable() {
    dragging_ = false;
    // Completes a glide at once instead of leaving it half done. A drag cut short here keeps its
    // position, and Update later glides it to the nearest item.
    if (snapping_) position_ = static_cast<double>(snapTarget_) * itemSpacing;
    snapping_ = false;
    velocity_ = 0;
}

void LoopListView::OnBeginDrag(PointerEventData& data) {
    float x = 0;
    if (!provider_ || !PointerLocal(data, x)) return;
    dragging_ = true;
    snapping_ = false;
    velocity_ = 0;
    dragStartPointer_ = x;
    dragStartPosition_ = position_;
    sampledPosition_ = position_;
}

void LoopListView::OnDrag(PointerEventData& data) {
    float x = 0;
    if (!dragging_ || !PointerLocal(data, x)) return;
    // The items follow the finger: moving it right brings earlier items in.
    position_ = std::clamp(dragStartPosition_ - (x - dragStartPointer_), MinPosition(), MaxPosition());
}

void LoopListView::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    StartSnap(NearestIndexAt(position_ + velocity_ * flingSeconds), velocity_);
}

void LoopListView::OnPointerClick(PointerEventData& data) {
    for (GameObject* object = data.pointerPressRaycast; object && object != gameObject();
         object = object->transform()->parent() ? object->transform()->parent()->gameObject() : nullptr) {
        auto* item = object->GetComponent<LoopListViewItem>();
        if (item && item->ParentListView() == this) {
            SetSnapTargetItemIndex(item->ItemIndex());
            return;
        }
    }
}

double LoopListView::MinPosition() const {
    return firstIndex_ <= lastIndex_ ? static_cast<double>(firstIndex_) * itemSpacing : position_;
}

double LoopListView::MaxPosition() const {
    return firstIndex_ <= lastIndex_ ? static_cast<double>(lastIndex_) * itemSpacing : position_;
}

int LoopListView::ClampIndex(int itemIndex) const {
    if (firstIndex_ > lastIndex_) return itemIndex;
    return std::clamp(itemIndex, firstIndex_, lastIndex_);
}

int LoopListView::NearestIndexAt(double position) const {
    // Rounded and clamped as a double, because converting a value outside int's range to int is
    // undefined. The spacing is held to at least 1 so that the division cannot be by zero.
    double index = std::round(position / std::max(itemSpacing, 1.0f));
    if (firstIndex_ > lastIndex_) return static_cast<int>(std::clamp<double>(index, kEndlessFirst, kEndlessLast));
    return static_cast<int>(std::clamp(index, static_cast<double>(firstIndex_), static_cast<double>(lastIndex_)));
}

void LoopListView::StartSnap(int itemIndex, float velocity) {
    if (firstIndex_ > lastIndex_) return;
    snapTarget_ = ClampIndex(itemIndex);
    snapFrom_ = position_;
    double distance = static_cast<double>(snapTarget_) * itemSpacing - position_;
    if (std::fabs(distance) <= kOnItem) {
        position_ = static_cast<double>(snapTarget_) * itemSpacing;
        snapping_ = false;
        velocity_ = 0;
        return;
    }
    float length = static_cast<float>(std::fabs(distance));
    // Farther jumps take a little longer, never more than maxSnapSeconds.
    float items = length / std::max(itemSpacing, 1.0f);
    // Time grows with the square root of the distance: by default one item takes 0.2 s, four take
    // 0.4 s, and nine would take 0.6 s but are held to 0.45 s.
    float restSeconds = std::clamp(snapSeconds * std::sqrt(std::max(1.0f, items)), snapSeconds,
                                   std::max(snapSeconds, maxSnapSeconds));
    snapTangent_ = 0;
    snapDuration_ = restSeconds;
    // Speed is carried on only when it points at the target; otherwise the glide starts from rest
    // with slope 0. By default, a length of 1200 at speed 8000 gives 2 * 1200 / 8000 = 0.3 s and a
    // slope of 2400, under the limit of 3600.
    if (velocity * distance > 0) {
        // Carry the release speed on and ease it out: a glide that starts at speed v and slows
        // evenly to rest over a length L takes 2 L / v.
        snapDuration_ = std::clamp(2 * length / std::fabs(velocity), std::min(snapSeconds, restSeconds), restSeconds);
        // A cubic eased curve stays between its ends while its starting slope is at most 3 L.
        snapTangent_ = std::clamp(velocity * snapDuration_, -3 * length, 3 * length);
    }
    snapElapsed_ = 0;
    snapping_ = true;
}

void LoopListView::StepSnap(float dt) {
    snapElapsed_ += dt;
    double to = static_cast<double>(snapTarget_) * itemSpacing;
    // Lands on the exact place, so no rounding error is left for Update to glide away. The first
    // test also keeps a zero duration out of the division below.
    if (snapDuration_ <= 0 || snapElapsed_ >= snapDuration_) {
        position_ = to;
        snapping_ = false;
        velocity_ = 0;
        return;
    }
    // Cubic Hermite from (snapFrom_, slope snapTangent_) to (to, slope 0).
    double t = snapElapsed_ / snapDuration_, t2 = t * t, t3 = t2 * t;
    position_ = (2 * t3 - 3 * t2 + 1) * snapFrom_ + (t3 - 2 * t2 + t) * snapTangent_ + (3 * t2 - 2 * t3) * to;
    double slope = (6 * t2 - 6 * t) * snapFrom_ + (3 * t2 - 4 * t + 1) * snapTangent_ + (6 * t - 6 * t2) * to;
    velocity_ = static_cast<float>(slope / snapDuration_);
}

void LoopListView::Refresh() {
    // A refusal in FillRange moves an end, which can leave the position or the glide's target
    // outside, so both are corrected before the next try. The position goes first because
    // StartSnap measures from it.
    for (int pass = 0; pass < kRefreshPasses; ++pass) {
        if (firstIndex_ <= lastIndex_) {
            double clamped = std::clamp(position_, MinPosition(), MaxPosition());
            if (clamped != position_) {
                position_ = clamped;
                velocity_ = 0;
            }
            if (snapping_ && ClampIndex(snapTarget_) != snapTarget_) StartSnap(snapTarget_, velocity_);
        }
        if (FillRange()) break;
    }
    Place();
    ReportNearest();
}

bool LoopListView::FillRange() {
    auto* view = GetComponent<RectTransform>();
    if (!view || firstIndex_ > lastIndex_) {
        ReleaseAll();
        return true;
    }
    Rect r = view->rect();
    double spacing = std::max(itemSpacing, 1.0f);
    double snapX = r.x + r.width * snapPoint;
    // Strict bounds: a slot that merely touches the viewport's edge is left out. With spacing 300,
    // width 900, snapPoint 0.5 and position 0, lo is floor(-600 / 300) + 1 = -1 and hi is ceil(600
    // / 300) - 1 = 1.
    double lo = std::floor((position_ + (r.x - snapX) - spacing / 2) / spacing) + 1;
    double hi = std::ceil((position_ + (r.Right() - snapX) + spacing / 2) / spacing) - 1;
    int64_t first = static_cast<int64_t>(std::max(lo, static_cast<double>(firstIndex_)));
    int64_t last = static_cast<int64_t>(std::min(hi, static_cast<double>(lastIndex_)));

    // Leaving views are released before new ones are asked for, so the provider can get them back
    // from the pool in the same refresh.
    std::erase_if(shown_, [&](const Ref<LoopListViewItem>& ref) {
        LoopListViewItem* item = ref.Get();
        if (item && item->itemIndex_ >= first && item->itemIndex_ <= last) return false;
        if (item) Release(item);
        return true;
    });
    if (first > last) return true;

    // Asks the provider for one index; views it took from a pool and did not return go back.
    auto ask = [&](int64_t index) -> LoopListViewItem* {
        LoopListViewItem* item = provider_(*this, static_cast<int>(index));
        if (item && (item->ParentListView() != this || !item->gameObject()->activeSelf())) {
            Log::Error("LoopListView '" + name() + "': the provider gave item " + std::to_string(index) +
                       " a view not taken from NewListViewItem; it is not shown");
            item = nullptr;
        }
        // A reused view carries its former index until here, so the provider must go by its
        // argument, not by ItemIndex().
        if (item) item->itemIndex_ = static_cast<int>(index);
        // NewListViewItem activates the pooled views it hands out, so an active one that is
        // neither shown nor returned here is a leftover.
        for (Transform* child : transform()->children()) {
            auto* loose = child->gameObject()->GetComponent<LoopListViewItem>();
            if (!loose || loose == item || !loose->gameObject()->activeSelf()) continue;
            bool isShown = std::any_of(shown_.begin(), shown_.end(),
                                       [&](const Ref<LoopListViewItem>& ref) { return ref.Get() == loose; });
            if (!isShown) Release(loose);
        }
        return item;
    };

    if (shown_.empty()) {
        int64_t start = std::clamp<int64_t>(NearestIndexAt(position_), first, last);
        LoopListViewItem* item = ask(start);
        if (!item) {
            // Nothing known around it to tell which end this is: the list shows nothing here.
            Log::Warning("LoopListView '" + name() + "': the provider has no item " + std::to_string(start) +
                         "; the list shows nothing until it is started again");
            firstIndex_ = 1;
            lastIndex_ = 0;
            return true;
        }
        shown_.emplace_back(item);
    }
    while (shown_.front()->itemIndex_ > first) {
        int64_t index = static_cast<int64_t>(shown_.front()->itemIndex_) - 1;
        LoopListViewItem* item = ask(index);
        if (!item) {
            // The refused index lies outside from now on: null for -1 makes 0 the first item.
            // Returning false has Refresh clamp and try again.
            firstIndex_ = static_cast<int>(index + 1);
            return false;
        }
        shown_.insert(shown_.begin(), Ref<LoopListViewItem>(item));
    }
    while (shown_.back()->itemIndex_ < last) {
        int64_t index = static_cast<int64_t>(shown_.back()->itemIndex_) + 1;
        LoopListViewItem* item = ask(index);
        if (!item) {
            lastIndex_ = static_cast<int>(index - 1);
            return false;
        }
        shown_.emplace_back(item);
    }
    return true;
}

void LoopListView::Release(LoopListViewItem* item) {
    if (item->ParentListView() == this && !item->TemplateName().empty()) {
        for (Template& t : templates_)
            if (t.prefab.name() == item->TemplateName()) {
                item->gameObject()->SetActive(false);
                t.free.emplace_back(item);
                return;
            }
    }
    Runtime::Current().Destroy(item->gameObject());
}

void LoopListView::ReleaseAll() {
    for (const Ref<LoopListViewItem>& ref : shown_)
        if (LoopListViewItem* item = ref.Get()) Release(item);
    shown_.clear();
}

void LoopListView::Place() {
    for (const Ref<LoopListViewItem>& ref : shown_) {
        LoopListViewItem* item = ref.Get();
        if (!item) continue;
        auto* rect = item->GetComponent<RectTransform>();
        rect->SetAnchors({snapPoint, 0.5f}, {snapPoint, 0.5f});
        Rect size = rect->rect();
        Vector2 pivot = rect->pivot();
        float offset = static_cast<float>(static_cast<double>(item->itemIndex_) * itemSpacing - position_);
        // The anchored position places the pivot, while the stride is between centres. A view 200
        // wide with pivot.x 0 is set 100 left of its centre's offset.
        Vector2 wanted{offset + (pivot.x - 0.5f) * size.width, (pivot.y - 0.5f) * size.height};
        if (rect->anchoredPosition() != wanted) rect->SetAnchoredPosition(wanted);
    }
}

void LoopListView::ReportNearest() {
    int nearest = CurSnapNearestItemIndex();
    if (nearest == reportedNearest_) return;
    // Stored before raising, so a listener that moves the list and causes another refresh does not
    // get the same index twice.
    reportedNearest_ = nearest;
    onSnapNearestChanged.Raise(nearest);
}

// Gives the pointer in the viewport's own units, so drags match positions in a scaled list. On
// false `x` is untouched and the drag handlers ignore the event.
bool LoopListView::PointerLocal(const PointerEventData& data, float& x) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetComponent<RectTransform>(), data.position, local))
        return false;
    x = local.x;
    return true;
}

} // namespace vf
