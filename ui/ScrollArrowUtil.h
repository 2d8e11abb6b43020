// Arrows beside a scrolling grid (the fighter pickers' lists) that tell whether it goes on: the up
// arrow shows once the content has scrolled more than a cell, the down arrow while more than a cell
// of it is still below the view. Four items to a row.
//
// It listens to the scroll view's changes from its start and measures the view and the content one
// frame later, once they are laid out; until then, and for content shorter than 1 unit, changes are
// ignored.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace vf {

class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;

class ScrollArrowUtil final : public Component {
public:
    static constexpr int kItemsPerRow = 4;

    Ref<RectTransform> scrollView;
    Ref<RectTransform> content;
    Ref<GameObject> arrowUp;
    Ref<GameObject> arrowDown;
    Ref<GridLayoutGroup> grid;
    float cellSize = 100;
    float scrollViewHeight = 0;
    float contentHeight = 0;
    float lastContentY = 0;
    Ref<ScrollRect> scrollRect;

    void Start() override;
    void OnDestroy() override;

    // What a scroll change does (the scroll view calls it).
    void OnScrollChanged();
    // Scrolls the grid to the row of item `index`.
    void ScrollToItemIndex(int index);

private:
    Routine MeasureNextFrame();

    int subscription_ = 0;
};

} // namespace vf
