/*
 * Assembles a picker in two steps around the caller's own dialog component. Build makes the shared
 * frame and hangs a scrolling grid in it, handing back the pieces as Parts; Finish then adds the
 * slide and the close control, which needs the dialog. PlacePanel is for each opening, before the
 * slide plays, since it sets the resting place and remakes the clips that end there.
 */
#include "ui/PickerDialogFrame.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf::PickerDialogFrame {
namespace {

constexpr float kBackdropAlpha = 0.45f;
constexpr float kScreenMargin = 44; // room for the close control over the corner
constexpr float kPadding = 24;
// The title plate straddles the panel's top edge; the grid starts below its lower half.
constexpr float kGridTop = 62;
// Half the design width; the panel's x is measured from the middle of the screen.
constexpr float kDesignHalfWidth = 640;

} // namespace

Parts Build(Transform* parent, const Layout& layout) {
    DialogFrame frame = DialogFrame::Make(parent, layout.name, layout.panelSize, layout.title);
    frame.root->GetComponent<Image>()->color = Palette::Night.WithAlpha(kBackdropAlpha);
    Parts parts;
    parts.dialog = frame.root->gameObject();
    parts.panel = frame.panel;
    // Without a plate of this name titleImage stays null, so users of Parts must allow for that.
    if (Transform* plate = frame.panel->transform()->Find("TitlePlate")) parts.titleImage = plate->gameObject()->GetComponent<Image>();

    // The grid scrolls when the catalogue has more choices than the panel shows.
    RectTransform* view = Widgets::MakeFill(frame.panel, "Choices");
    view->SetOffsetMin({kPadding, kPadding});
    view->SetOffsetMax({-kPadding, -kGridTop});
    Widgets::AddImage(view, Color::Clear());
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    parts.buttonHolder = RectTransform::Create("Buttons", view);
    // Pinned to the view's top edge with the pivot there too, so that the content grows downwards
    // as rows are added and the first row stays at the top.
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
    // The height follows the rows: 20 choices in 8 columns make 3 rows, and the view scrolls once
    // they are taller than it.
    parts.buttonHolder->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetViewport(view);
    scroll->SetContent(parts.buttonHolder);
    return parts;
}

void Finish(const Parts& parts, Dialog* dialog) {
    // Only the root and the panel are carried over from Build, so these are the fields the two
    // calls below can count on.
    DialogFrame frame;
    frame.root = parts.dialog->GetComponent<RectTransform>();
    frame.panel = parts.panel;
    frame.AddSlide();
    frame.AddCloseButton(dialog);
}

void PlacePanel(RectTransform* panel, float restY, DialogShowType side) {
    if (!panel) return;
    // For a panel 700 wide: 640 - 44 - 350 = 246, which puts its outer edge at 596, 44 short of
    // the screen's. Above a width of 1192 the result turns negative and the panel would shift
    // towards the fighter instead.
    const float away = kDesignHalfWidth - kScreenMargin - panel->sizeDelta().x * 0.5f;
    float x = 0;
    // Other show types keep the panel in the middle.
    if (side == DialogShowType::FormLeft) x = away;
    else if (side == DialogShowType::FormRight) x = -away;
    const Vector2 rest{std::round(x), restY};
    panel->SetAnchoredPosition(rest);
    // The slide's clips end where the panel rests, so they are made again for this side, with the
    // backdrop's own opacity (the last closing faded it out).
    GameObject* dialog = panel->transform()->parent()->gameObject();
    if (auto* backdrop = dialog->GetComponent<Image>()) backdrop->color = Palette::Night.WithAlpha(kBackdropAlpha);
    if (auto* animation = dialog->GetComponent<Animation>()) AnimationDialogEffector::AddClips(animation, panel, rest);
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
