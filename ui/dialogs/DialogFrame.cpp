/*
 * Assembles the shared dialog look from widgets and attaches the effect that shows it. Make has to
 * come first, because the other methods work on its root and panel. AddSlide also reads the
 * panel's position and the backdrop's alpha as they are at that moment, so both must be final
 * before it is called.
 */
#include "ui/dialogs/DialogFrame.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/Art.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/ActiveDialogEffector.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/Dialog.h"

namespace vf {
namespace {

constexpr float kBackdropAlpha = 0.72f;
constexpr float kPanelRadius = 30;
constexpr float kPlateHeight = 84;
constexpr float kCloseSize = 70;

} // namespace

DialogFrame DialogFrame::Make(Transform* parent, const std::string& name, Vector2 panelSize,
                              const std::string& title, Color plate) {
    DialogFrame frame;
    frame.root = RectTransform::Create(name);
    if (parent) frame.root->transform()->SetParent(parent, false);
    frame.root->Stretch();
    // This image is also what AddClips takes as the backdrop to fade, so its alpha is where the
    // opening fade ends.
    Widgets::AddImage(frame.root, Palette::Night.WithAlpha(kBackdropAlpha));

    // The plate rises half its height, 42 units, above the panel; lowering the panel by 21 centres
    // the two together on the screen.
    frame.panel = Widgets::MakeRect(frame.root, "Panel", {0.5f, 0.5f}, {0, -kPlateHeight * 0.25f}, panelSize);
    // Opaque, so the screen behind does not show through the controls.
    Image* card = Widgets::AddImage(frame.panel, Palette::Panel.WithAlpha(1), kPanelRadius);
    card->outlineWidth = 5;
    card->outlineColor = Palette::Ink;

    // Clear of the close control at the corner.
    const float plateWidth = std::min(panelSize.x - 2 * kCloseSize - 80, 460.0f);
    // A 520-wide panel gets a plate of 520 - 140 - 80 = 300, a 700-wide one is capped at 460.
    // Panels must be wider than 220 for the plate to have any width.
    RectTransform* plateRect = Widgets::MakeRect(frame.panel, "TitlePlate", {0.5f, 1}, {0, 0}, {plateWidth, kPlateHeight});
    // MakeRect put the pivot on the top edge; moving it to the centre makes the plate straddle
    // that edge, half above and half below.
    plateRect->SetPivot({0.5f, 0.5f});
    // A radius of half the height gives the plate fully round ends.
    Image* plateImage = Widgets::AddImage(plateRect, plate, kPlateHeight * 0.5f);
    plateImage->outlineWidth = 5;
    plateImage->outlineColor = Palette::Ink;
    plateImage->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeFill(plateRect, "Title"), title, 46);
    return frame;
}

void DialogFrame::AddSlide() const {
    // The Animation and its clips go on before the effector, whose Awake looks for the Animation
    // to subscribe to the clips' end events.
    auto* animation = root->gameObject()->AddComponent<Animation>();
    AnimationDialogEffector::AddClips(animation, panel, panel->anchoredPosition());
    root->gameObject()->AddComponent<AnimationDialogEffector>();
}

void DialogFrame::AddInstant() const { root->gameObject()->AddComponent<ActiveDialogEffector>(); }

Button* DialogFrame::AddCloseButton(Dialog* dialog) const {
    Button* close = Widgets::MakeButton(panel, "closeButton", "", {1, 1}, {-14, -14}, {kCloseSize, kCloseSize},
                                        Palette::Red);
    auto* rect = close->gameObject()->GetComponent<RectTransform>();
    // With the pivot centred, the control's middle lies 14 units in from the corner, so its
    // 70-unit circle reaches 21 units past the panel's top and right edges.
    rect->SetPivot({0.5f, 0.5f});
    // The cast relies on the button's target graphic being an Image.
    static_cast<Image*>(close->targetGraphic())->cornerRadius = kCloseSize * 0.5f;
    AddIcon(rect, "Icon", "Dialogs/close", {0.5f, 0.5f}, {0, 0}, {kCloseSize * 0.8f, kCloseSize * 0.8f});
    // The handler holds a Ref instead of the raw pointer, so a click after the dialog is gone does
    // nothing.
    Ref<Dialog> target = dialog;
    close->onClick.Subscribe([target] {
        if (Dialog* d = target.Get()) d->OnBackPressed();
    });
    return close;
}

RectTransform* DialogFrame::Place(const std::string& name, Vector2 position, Vector2 size) const {
    return Widgets::MakeRect(panel, name, {0.5f, 0.5f}, position, size);
}

Text* DialogFrame::AddMessage(const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                              float fontSize) const {
    Text* message = Widgets::AddText(Place(name, position, size), text, fontSize, Palette::Text);
    message->wrap = true;
    return message;
}

Image* DialogFrame::AddIcon(RectTransform* parent, const std::string& name, const std::string& art, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    RectTransform* rect = Widgets::MakeRect(parent, name, anchor, position, size);
    rect->SetPivot({0.5f, 0.5f});
    Image* icon = Widgets::AddImage(rect, Color::White());
    icon->drawing = Art::Drawing(art);
    icon->preserveAspect = true;
    // Touches pass through the picture to the control under it, such as the close button.
    icon->raycastTarget = false;
    return icon;
}

} // namespace vf
