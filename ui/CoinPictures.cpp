#include "ui/CoinPictures.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf::CoinPictures {

RectTransform* Make(RectTransform* holder, float size) {
    RectTransform* coin = Widgets::MakeRect(holder, "Coin", {0.5f, 0.5f}, {0, 0}, {size, size});
    Image* picture = Widgets::AddImage(coin, Color::White());
    picture->drawing = MenuIcons::Coin();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    coin->gameObject()->SetActive(false);
    return coin;
}

Vector2 ScreenPoint(const RectTransform* rect) { return rect ? rect->ScreenCenter() : Vector2{}; }

void MoveTo(RectTransform* rect, Vector2 screenPoint) {
    RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    auto toParent = parent->LocalToScreen().Inverse();
    if (!toParent) return;
    // The anchored position is measured from the anchor point, inside the parent's rect, and
    // places the pivot; the centre is half the size off the pivot.
    const Rect area = parent->rect();
    const Vector2 anchor{area.x + area.width * rect->anchorMin().x, area.y + area.height * rect->anchorMin().y};
    const Vector2 centreOffPivot = rect->rect().Center();
    rect->SetAnchoredPosition(toParent->Apply(screenPoint) - anchor - centreOffPivot);
}

} // namespace vf::CoinPictures
