/*
 * Watches a scroll view and switches two arrows by the content's offset, using sizes measured
 * once, a frame after Start.
 */
#include "ui/ScrollArrowUtil.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace vf {

void ScrollArrowUtil::Start() {
    scrollRect = scrollView ? scrollView->GetComponent<ScrollRect>() : nullptr;
    if (ScrollRect* scroll = scrollRect.Get())
        subscription_ = scroll->onValueChanged.Subscribe([this](Vector2) { OnScrollChanged(); });
    StartCoroutine(MeasureNextFrame());
}

void ScrollArrowUtil::OnDestroy() {
    if (ScrollRect* scroll = scrollRect.Get(); scroll && subscription_) scroll->onValueChanged.Unsubscribe(subscription_);
}

Routine ScrollArrowUtil::MeasureNextFrame() {
    co_await NextFrame();
    scrollViewHeight = scrollView ? scrollView->rect().height : 0;
    contentHeight = content ? content->rect().height : 0;
    Log::Info("ScrollViewHeight: " + JsonReader::Number(scrollViewHeight));
    Log::Info("ContentHeight: " + JsonReader::Number(contentHeight));
    if (GridLayoutGroup* layout = grid.Get()) cellSize = layout->cellSize.y;
}

void ScrollArrowUtil::OnScrollChanged() {
    if (contentHeight < 1 || !content) return;
    const float y = content->anchoredPosition().y;
    // A change that leaves y as it was, such as a sideways one, cannot alter the arrows.
    if (y == lastContentY) return;
    lastContentY = y;
    if (GameObject* up = arrowUp.Get()) up->SetActive(y > cellSize);
    // With content 900 high, a view of 400 and cells of 100, this arrow shows while y is below
    // 400.
    if (GameObject* down = arrowDown.Get()) down->SetActive(contentHeight - scrollViewHeight > y + cellSize);
}

void ScrollArrowUtil::ScrollToItemIndex(int index) {
    GridLayoutGroup* layout = grid.Get();
    if (!layout) return;
    auto* rect = layout->GetComponent<RectTransform>();
    if (!rect) return;
    // Integer division gives the row: item 9 is in row 2, and with cells of 100 and a spacing of
    // 10 the grid moves to y 220.
    const float row = static_cast<float>(index / kItemsPerRow);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, (cellSize + layout->spacing.y) * row});
}

} // namespace vf
