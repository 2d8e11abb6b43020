#include "core/pause/PauseDialogPrefab.h"

#include <memory>
#include <string>

#include "core/pause/PauseDialog.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Art.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/SoundPlayer.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AnimationDialogEffector.h"

namespace vf {
namespace {

// Five rows of settings over the two buttons, within the 720 units of the screen's height.
constexpr Vector2 kPanelSize{660, 680};
constexpr float kRowTop = -130;
constexpr float kRowStep = 80;
constexpr float kRowHeight = 64;
constexpr float kMargin = 52;
constexpr Vector2 kSwitchSize{132, 64};
constexpr Vector2 kSideSize{128, 64};

float RowY(int row) { return kRowTop - kRowStep * static_cast<float>(row); }

void RowLabel(RectTransform* panel, int row, const std::string& text) {
    RectTransform* rect = Widgets::MakeRect(panel, "Label", {0, 1}, {kMargin, RowY(row)}, {320, kRowHeight});
    Widgets::AddText(rect, text, 34, Palette::Text, TextAnchor::MiddleLeft, true);
}

// A switch button: its hit area is the switch's size, its face (the target graphic) a square
// picture centred on it, so the drawing keeps its proportions.
Button* SwitchButton(RectTransform* panel, const std::string& name, int row) {
    RectTransform* rect = Widgets::MakeRect(panel, name, {1, 1}, {-kMargin, RowY(row)}, kSwitchSize);
    Widgets::AddImage(rect, Color::Clear());
    RectTransform* faceRect = Widgets::MakeRect(rect, "Face", {0.5f, 0.5f}, {0, 0}, {kSwitchSize.x, kSwitchSize.x});
    Image* face = Widgets::AddImage(faceRect, Color::White());
    face->preserveAspect = true;
    face->raycastTarget = false;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    rect->gameObject()->AddComponent<SoundPlayer>();
    return button;
}

RectTransform* Panel(RectTransform* dialog) {
    RectTransform* panel = Widgets::MakeRect(dialog, "Panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel->SetPivot({0.5f, 0.5f});
    Image* face = Widgets::AddImage(panel, Palette::Panel, 30);
    face->outlineWidth = 4;
    face->outlineColor = Palette::Ink;
    RectTransform* title = Widgets::MakeRect(panel, "Title", {0.5f, 1}, {0, -26}, {600, 84});
    Widgets::AddTitle(title, "PAUSED", 66, Palette::Gold);
    return panel;
}

} // namespace

Dialog* PauseDialogPrefab::Build(Transform* parent) {
    BuildScope scope; // the effect and the dialog wake with the panel and the clips in place
    GameObject* go = GameObject::Create("PauseDialog", parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->Stretch();
    Widgets::AddImage(rect, Palette::Ink.WithAlpha(0.62f)); // the backdrop also keeps taps off the fight
    RectTransform* panel = Panel(rect);

    RowLabel(panel, 0, "MUSIC");
    RowLabel(panel, 1, "HEALTH BARS");
    RowLabel(panel, 2, "OUTLINES");
    RowLabel(panel, 3, "CALM EFFECTS"); // the settings dialog's "calm shake & flash", in the row's width
    RowLabel(panel, 4, "STICK SIDE");
    Button* music = SwitchButton(panel, "musicButton", 0);
    Button* health = SwitchButton(panel, "showHealthButton", 1);
    Button* outline = SwitchButton(panel, "characterOutlineButton", 2);
    Button* calm = SwitchButton(panel, "calmEffectsButton", 3);
    Button* right = Widgets::MakeButton(panel, "joystickControlRightButton", "RIGHT", {1, 1}, {-kMargin, RowY(4)},
                                        kSideSize, Color::White());
    Button* left = Widgets::MakeButton(panel, "joystickControlLeftButton", "LEFT", {1, 1},
                                       {-kMargin - kSideSize.x - 14, RowY(4)}, kSideSize, Color::White());
    Button* home = Widgets::MakeButton(panel, "homeButton", "HOME", {0.5f, 0}, {-150, 40}, {250, 84}, Palette::Blue);
    Button* resume =
        Widgets::MakeButton(panel, "resumeButton", "RESUME", {0.5f, 0}, {150, 40}, {250, 84}, Palette::Orange);
    // Keys and pads land on going on with the fight.
    resume->focusFirst = true;

    auto* animation = go->AddComponent<Animation>();
    AnimationDialogEffector::AddClips(animation, panel, {0, 0});
    go->AddComponent<AnimationDialogEffector>();
    auto* dialog = go->AddComponent<PauseDialog>();
    // The same switch faces as the settings dialog's.
    dialog->onSprite = Art::Drawing("Dialogs/toggle_on");
    dialog->offSprite = Art::Drawing("Dialogs/toggle_off");
    dialog->musicButton = music;
    dialog->showHealthButton = health;
    dialog->characterOutlineButton = outline;
    dialog->calmEffectsButton = calm;
    dialog->joystickControlLeftButton = left;
    dialog->joystickControlRightButton = right;
    dialog->homeButton = home;
    dialog->resumeButton = resume;
    // The chosen side in the call-to-action colour, the other one dimmed.
    dialog->activeColor = Palette::Orange;
    dialog->disableColor = Palette::Muted * Color{0.6f, 0.6f, 0.6f, 1};
    Ref<PauseDialog> owner = dialog;
    resume->onClick.Subscribe([owner] {
        if (PauseDialog* d = owner.Get()) d->OnBackPressed();
    });
    return dialog;
}

} // namespace vf
