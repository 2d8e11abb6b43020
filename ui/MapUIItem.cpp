/*
 * Builds one arena card and fills it with a catalogue entry. Build creates the picture, name and
 * fade groups and stores them in the component; SetItemData later maps a list index of any size
 * onto an entry and passes it to SetMapData. The same card can be filled again, as picture and
 * name are both replaced.
 */
#include "ui/MapUIItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MapData.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kPictureInset = 8;
constexpr float kNameHeight = 40;
constexpr float kNameSize = 30;

} // namespace

void MapUIItem::SetItemData(const std::vector<MapData>& itemData, int itemIndex) {
    if (itemData.empty()) {
        Log::Warning("MapUIItem: no arena entries to show for item " + std::to_string(itemIndex));
        return;
    }
    // The list counts on past the number of arenas, so the index is wrapped: with 10 entries, item
    // 2003 shows entry 3. The empty list was turned away above because there is no length to wrap
    // onto.
    SetMapData(itemData[LoopListView::WrapIndex(itemIndex, static_cast<int>(itemData.size()))]);
}

void MapUIItem::SetMapData(const MapData& mapData) {
    if (Image* picture = backgroundImage.Get()) picture->drawing = mapData.Icon;
    if (Text* label = mapText.Get()) label->text = mapData.Name;
}

GameObject* MapUIItem::Build(Transform* parent) {
    RectTransform* card = RectTransform::Create("MapUIItem", parent->gameObject()->GetComponent<RectTransform>());
    card->SetSizeDelta({kWidth, kHeight});
    auto* item = card->gameObject()->AddComponent<MapUIItem>();

    // Scaled about the frame's centre, so a shrinking card stays level with the centred one.
    RectTransform* body = Widgets::MakeFill(card, "Content");
    // The frame takes the top 164 of 216 units, so its centre is 108 - 82 = 26 above the card's.
    // The pivot is therefore at 0.5 + 26 / 216, about 0.62 of the height.
    body->SetPivot({0.5f, 0.5f + kFrameCenterY / kHeight});
    item->content = body->gameObject()->AddComponent<CanvasGroup>();

    RectTransform* frame = Widgets::MakeRect(body, "Frame", {0.5f, 1}, {0, 0}, {kFrameWidth, kFrameHeight});
    Image* panel = Widgets::AddImage(frame, Palette::Panel, kFrameRadius);
    panel->outlineWidth = 4;
    panel->outlineColor = Palette::Ink;

    RectTransform* picture = Widgets::MakeFill(frame, "Picture");
    picture->SetOffsetMin({kPictureInset, kPictureInset});
    picture->SetOffsetMax({-kPictureInset, -kPictureInset});
    item->backgroundImage = Widgets::AddImage(picture, Color::White());

    // The name may be 320 wide, 40 more than the card, so long names get some room beyond the
    // frame.
    RectTransform* name = Widgets::MakeRect(body, "MapText", {0.5f, 0}, {0, 0}, {kWidth + 40, kNameHeight});
    item->mapText = Widgets::AddTitle(name, "", kNameSize);
    // Its own fade: the carousel shows the name only on the card at the centre.
    item->mapTextGroup = name->gameObject()->AddComponent<CanvasGroup>();
    return card->gameObject();
}

} // namespace vf
