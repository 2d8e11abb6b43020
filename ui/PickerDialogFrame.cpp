#include "ui/PickerDialogFrame.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AnimationDialogEffector.h"

namespace vf::PickerDialogFrame {
namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kScreenMargin = 24;
constexpr float kTitleHeight = 64;
constexpr float kPadding = 24;
constexpr float kDesignHalfWidth = 640;

} // namespace

Parts Build(Transform* parent, const Layout& layout) {
    Parts parts;
    RectTransform* root = RectTransform::Create(layout.name);
    root->transform()->SetParent(parent, false);
    root->Stretch();
    parts.dialog = root->gameObject();
    // The backdrop: it also keeps touches from reaching the screen underneath.
    Widgets::AddImage(root, Palette::Night.WithAlpha(kBackdropAlpha));

    parts.panel = Widgets::MakeFill(root, "Panel");
    parts.card = Widgets::MakeRect(parts.panel, "Card", {0.5f, 0.5f}, {0, 0}, layout.cardSize);
    Image* card = Widgets::AddImage(parts.card, Palette::Panel, 28);
    card->outlineWidth = 5;
    card->outlineColor = Palette::Ink;

    RectTransform* ribbon =
        Widgets::MakeRect(parts.card, "Title", {0.5f, 1}, {0, -kPadding * 0.5f}, {layout.cardSize.x - 220, kTitleHeight});
    parts.titleImage = Widgets::AddImage(ribbon, Color::White(), kTitleHeight * 0.5f);
    parts.titleImage->outlineWidth = 4;
    parts.titleImage->outlineColor = Palette::Ink;
    parts.titleImage->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeFill(ribbon, "Label"), layout.title, 38);

    parts.closeButton = Widgets::MakeButton(parts.card, "closeButton", "", {1, 1}, {-14, -14}, {68, 68}, Palette::Red);
    Image* cross = Widgets::AddImage(Widgets::MakeRect(parts.closeButton->GetComponent<RectTransform>(), "Icon",
                                                       {0.5f, 0.5f}, {0, 0}, {36, 36}),
                                     Color::White());
    cross->drawing = MenuIcons::Close();
    cross->raycastTarget = false;

    // The grid scrolls when the catalogue has more choices than the card shows.
    const float gridTop = kPadding + kTitleHeight + 12;
    RectTransform* view = Widgets::MakeFill(parts.card, "Choices");
    view->SetOffsetMin({kPadding, kPadding});
    view->SetOffsetMax({-kPadding, -gridTop});
    Widgets::AddImage(view, Color::Clear());
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    parts.buttonHolder = RectTransform::Create("Buttons", view);
    parts.buttonHolder->SetAnchors({0, 1}, {1, 1});
    parts.buttonHolder->SetPivot({0.5f, 1});
    parts.buttonHolder->SetAnchoredPosition({0, 0});
    auto* grid = parts.buttonHolder->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = layout.cellSize;
    grid->spacing = {layout.spacing, layout.spacing};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = layout.columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding.top = 4;
    grid->padding.bottom = 4;
    parts.buttonHolder->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetViewport(view);
    scroll->SetContent(parts.buttonHolder);
    return parts;
}

void Animate(const Parts& parts) {
    auto* animation = parts.dialog->AddComponent<Animation>();
    AnimationDialogEffector::AddClips(animation, parts.panel, {0, 0});
    parts.dialog->AddComponent<AnimationDialogEffector>();
}

void PlaceCard(RectTransform* card, DialogShowType side) {
    if (!card) return;
    const float away = kDesignHalfWidth - kScreenMargin - card->sizeDelta().x * 0.5f;
    float x = 0;
    if (side == DialogShowType::FormLeft) x = away;
    else if (side == DialogShowType::FormRight) x = -away;
    card->SetAnchoredPosition({std::round(x), 0});
}

RectTransform* MakeCell(RectTransform* holder, const std::string& name) {
    RectTransform* cell = RectTransform::Create(name, holder);
    Image* back = Widgets::AddImage(cell, Color{0.23f, 0.28f, 0.42f, 1}, 16);
    back->outlineWidth = 3;
    back->outlineColor = Palette::Ink;
    back->raycastTarget = false;
    return cell;
}

} // namespace vf::PickerDialogFrame
