/*
 * Builds a fighter's selection panel and keeps its preview in step with the choices made in three
 * picker dialogs. Build creates the widgets and fills in the fields, Awake wires the buttons, and
 * Start applies the first choices. A click lends the shared dialog to this panel; SetWeapon,
 * SetFace and SetColor then check an index, store it in picker and repaint the preview and button
 * icons. Each panel listens for the dialogs closing while it is enabled, and fades its highlight
 * only if the dialog was working for it.
 */
#include "ui/CharacterPickerUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/SaveGameData.h"
#include "services/TransformUtil.h"
#include "ui/ColorPickerDialog.h"
#include "ui/FacePickerDialog.h"
#include "ui/FighterPreview.h"
#include "ui/MenuIcons.h"
#include "ui/MirroredDrawing.h"
#include "ui/SelectMenu.h"
#include "ui/WeaponPickerDialog.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AnimationDialogEffector.h"

namespace vf {
namespace {

constexpr Vector2 kPanelSize{360, 490};
constexpr float kFigureSize = 320;
constexpr float kButtonSize = 100;
constexpr float kIconSize = 64;
constexpr float kHighlightSeconds = 0.15f;

// The drawing may be null for a slot that SetFace or SetWeapon fills later. The picture takes no
// touches, so it does not get in the way of the button it sits on.
Image* AddPicture(RectTransform* rect, std::shared_ptr<const VectorDrawing> drawing, Color tint = Color::White()) {
    Image* picture = Widgets::AddImage(rect, tint);
    picture->drawing = std::move(drawing);
    picture->raycastTarget = false;
    return picture;
}

// The highlight fades in while one of this fighter's pickers is open.
void AddHighlightClips(Animation* animation) {
    // Keeps the fade at its normal speed even while game time is slowed or stopped.
    animation->useUnscaledTime = true;
    // Makes two mirrored clips of 0.15 seconds: Open runs alpha from 0 to 1, Close from 1 to 0.
    // Each trigger has its clip's name, and the click and close handlers use exactly these
    // strings.
    for (bool open : {true, false}) {
        AnimationClip clip;
        clip.name = open ? "Open" : "Close";
        clip.length = kHighlightSeconds;
        AnimationTrack& fade = clip.AddTrack("", "Image.alpha");
        AnimationClip::AddKey(fade, 0, open ? 0.0f : 1.0f);
        AnimationClip::AddKey(fade, kHighlightSeconds, open ? 1.0f : 0.0f);
        animation->AddClip(std::move(clip));
        animation->AddTrigger(open ? "Open" : "Close", open ? "Open" : "Close");
    }
}

// A square picker button: an icon over a caption.
Button* MakePickerButton(RectTransform* row, const std::string& name, const std::string& caption, float x,
                         Color color, Image** icon) {
    // The button's own label stays empty because the caption is added below as a separate title,
    // leaving room for the icon. The icon's Image goes back through the out parameter, still
    // without a drawing.
    Button* button = Widgets::MakeButton(row, name, "", {0.5f, 0.5f}, {x, 0}, {kButtonSize, kButtonSize}, color);
    auto* rect = button->GetComponent<RectTransform>();
    *icon = AddPicture(Widgets::MakeRect(rect, "Icon", {0.5f, 1}, {0, -8}, {kIconSize, kIconSize}), nullptr);
    (*icon)->preserveAspect = true;
    Widgets::AddTitle(Widgets::MakeRect(rect, "Caption", {0.5f, 0}, {0, 6}, {kButtonSize, 24}), caption, 18);
    return button;
}

} // namespace

CharacterPickerUI* CharacterPickerUI::Build(RectTransform* parent, const std::string& name,
                                            const FighterFigure& figure, bool isLeft, Color sideColor) {
    BuildScope scope;
    // Each panel is anchored to its own side of the parent and moved 28 units inwards, hence the
    // opposite signs.
    RectTransform* panel = Widgets::MakeRect(parent, name, {isLeft ? 0.0f : 1.0f, 0.5f},
                                             {isLeft ? 28.0f : -28.0f, -20}, kPanelSize);
    auto* ui = panel->gameObject()->AddComponent<CharacterPickerUI>();
    ui->isLeftPlayer = isLeft;
    ui->characterColor = sideColor;
    ui->showType = isLeft ? DialogShowType::FormLeft : DialogShowType::FormRight;

    RectTransform* glow = Widgets::MakeFill(panel, "Highlight");
    // The glow reaches 10 units past the panel on every side. The card added after it covers its
    // middle, so only a rim shows.
    glow->SetOffsetMin({-10, -10});
    glow->SetOffsetMax({10, 10});
    // Starts fully transparent, so nothing is seen until the first "Open" trigger.
    Image* glowImage = Widgets::AddImage(glow, sideColor.WithAlpha(0), 38);
    glowImage->raycastTarget = false;
    ui->selectLightningAni = glow->gameObject()->AddComponent<Animation>();
    AddHighlightClips(ui->selectLightningAni);

    Image* card = Widgets::AddImage(Widgets::MakeFill(panel, "Card"), Palette::Panel, 28);
    card->outlineWidth = 5;
    card->outlineColor = Palette::Ink;
    card->raycastTarget = false;

    // The right fighter faces left, towards the other.
    FighterPreview preview =
        FighterPreview::Build(panel, "Fighter", figure, {isLeft ? -24.0f : 24.0f, 52}, kFigureSize, !isLeft);
    // The setters repaint the preview through these references. They check most of them for null,
    // so a panel lacking such a part still works.
    ui->characterOutlineImage = preview.outline;
    ui->headOutlineImage = preview.headOutline;
    ui->characterBodyImage = preview.body;
    ui->weaponHolder = preview.weaponHolder;
    ui->weaponArmImage = preview.weaponArm;
    ui->faceImage = preview.face;
    ui->gokuTocdaiImage = preview.decoration;
    ui->faceLockedMark = preview.lockMark;
    // Only the right panel prepares a mirrored copy of face 0, once, for SetFace to use. If the
    // catalogue cannot be read, has no faces or gives face 0 no picture, the field stays null and
    // SetFace uses the ordinary picture.
    if (!isLeft)
        if (auto catalogue = GameData::LoadCatalogue();
            catalogue.Ok() && !(*catalogue)->Faces.empty() && (*catalogue)->Faces[0].FaceSprite)
            ui->faceRandomRightSprite = MirroredDrawing(*(*catalogue)->Faces[0].FaceSprite);

    RectTransform* row = Widgets::MakeRect(panel, isLeft ? "character1SelectButton" : "character2SelectButton",
                                           {0.5f, 0}, {0, 22}, {kPanelSize.x - 24, kButtonSize});
    ui->buttonRow = row;
    // The buttons' centres are 114 apart, at -114, 0 and 114. Together they span 328 units, which
    // fits the row's width of 336.
    const float step = kButtonSize + 14;
    // One variable receives all three icon slots in turn, so each slot must be filled or stored
    // before the next MakePickerButton call overwrites it.
    Image* icon = nullptr;
    ui->colorButton = MakePickerButton(row, "colorButton", "COLOUR", -step, Palette::Dusk, &icon);
    icon->drawing = MenuIcons::PaintDrop();
    ui->colorIconImage = icon;
    ui->faceButton = MakePickerButton(row, "faceButton", "FACE", 0, Palette::Dusk, &icon);
    icon->color = Color::Clear(); // the slot holds a head and the face on it
    // The face on the button sits on a head of the fighter's colour, as in the face picker.
    ui->faceIconHead = Widgets::AddImage(Widgets::MakeFill(icon->GetComponent<RectTransform>(), "Head"),
                                         Color::White(), kIconSize * 0.5f);
    ui->faceIconHead->outlineWidth = 3;
    ui->faceIconHead->raycastTarget = false;
    ui->faceIconImage = AddPicture(Widgets::MakeFill(icon->GetComponent<RectTransform>(), "Face"), nullptr);
    ui->weaponButton = MakePickerButton(row, "weaponButton", "WEAPON", step, Palette::Dusk, &icon);
    ui->weaponIconImage = icon;
    return ui;
}

// The button fields must be set before this runs: a null one is passed over, and no other method
// subscribes to clicks.
void CharacterPickerUI::Awake() {
    if (weaponButton) weaponButton->onClick.Subscribe([this] { OnWeaponButtonClick(); });
    if (faceButton) faceButton->onClick.Subscribe([this] { OnFaceButtonClick(); });
    if (colorButton) colorButton->onClick.Subscribe([this] { OnColorButtonClick(); });
}

void CharacterPickerUI::OnEnable() { SubscribeToPickers(); }

void CharacterPickerUI::OnDisable() { UnsubscribeFromPickers(); }

// Applies the starting choices through the same setters the pickers' choices need, so picker and
// preview agree from the first. Without game data the weapon and face calls log an error and
// change nothing, and the colour is skipped.
void CharacterPickerUI::Start() {
    GameData* data = GameData::Instance();
    if (!data) Log::Error("CharacterPickerUI GameData.Instance ERROR: null");
    SetWeapon(0);
    SetFace(0);
    const int colours = data ? static_cast<int>(data->Colors.size()) : 0;
    // The check keeps Range from being asked for a pick out of an empty list.
    if (colours > 0) SetColor(Random::Range(0, colours));
    outlineSubscription_ =
        SaveGameData::Outline().OnValueChange.Subscribe([this](bool outline) { Outline_OnValueChange(outline); });
    // The subscription reports only later changes, so the current setting is applied once by hand.
    Outline_OnValueChange(SaveGameData::Outline().Value());
}

// The outline setting is shared and outlives this panel, and its handler captures this, so the
// subscription must end here. The id is still 0 if the panel goes before Start has run.
void CharacterPickerUI::OnDestroy() {
    if (outlineSubscription_) SaveGameData::Outline().OnValueChange.Unsubscribe(outlineSubscription_);
    UnsubscribeFromPickers();
}

void CharacterPickerUI::SubscribeToPickers() {
    // Dropping the old subscriptions first means a repeated call cannot leave two handlers on one
    // dialog, with one id lost. A dialog that does not exist at this moment is left out until the
    // next OnEnable.
    UnsubscribeFromPickers();
    if (auto* weapons = WeaponPickerDialog::Instance())
        weaponCloseSubscription_ = weapons->OnCloseStart.Subscribe([this](Dialog* d) { WeaponPickerDialog_CloseStart(d); });
    if (auto* faces = FacePickerDialog::Instance())
        faceCloseSubscription_ = faces->OnCloseStart.Subscribe([this](Dialog* d) { FacePickerDialog_CloseStart(d); });
    if (auto* colours = ColorPickerDialog::Instance())
        colorCloseSubscription_ = colours->OnCloseStart.Subscribe([this](Dialog* d) { ColorPickerDialog_CloseStart(d); });
}

void CharacterPickerUI::UnsubscribeFromPickers() {
    if (auto* weapons = WeaponPickerDialog::Instance(); weapons && weaponCloseSubscription_)
        weapons->OnCloseStart.Unsubscribe(weaponCloseSubscription_);
    if (auto* faces = FacePickerDialog::Instance(); faces && faceCloseSubscription_)
        faces->OnCloseStart.Unsubscribe(faceCloseSubscription_);
    if (auto* colours = ColorPickerDialog::Instance(); colours && colorCloseSubscription_)
        colours->OnCloseStart.Unsubscribe(colorCloseSubscription_);
    // Zero stands for "not subscribed". Clearing the ids, even when a dialog is already gone, lets
    // OnDestroy repeat the call after OnDisable without effect.
    weaponCloseSubscription_ = faceCloseSubscription_ = colorCloseSubscription_ = 0;
}

// An index outside the catalogue is logged and the previous weapon stays. SelectMenu is told last,
// when picker already holds the new choice, and may be absent.
void CharacterPickerUI::SetWeapon(int index) {
    GameData* data = GameData::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->Weapons.size())) {
        Log::Error("CharacterPickerUI " + name() + ": weapon " + std::to_string(index) + " is not in the catalogue");
        return;
    }
    picker.weaponIndex = index;
    // The catalogue index doubles as the child index, so the holder's children must stay in
    // catalogue order.
    TransformUtil::ActiveChild(weaponHolder, index);
    if (weaponIconImage) weaponIconImage->drawing = data->Weapons[static_cast<size_t>(index)].Icon;
    if (SelectMenu::Instance) SelectMenu::Instance->OnWeaponSelect();
}

// A locked face is still stored as the choice; the lock changes only the tint and the padlock. An
// index outside the catalogue leaves the previous face in place.
void CharacterPickerUI::SetFace(int index) {
    GameData* data = GameData::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->Faces.size())) {
        Log::Error("CharacterPickerUI " + name() + ": face " + std::to_string(index) + " is not in the catalogue");
        return;
    }
    picker.faceIndex = index;
    const FaceData& face = data->Faces[static_cast<size_t>(index)];
    const bool locked = face.IsLocked();
    const Color tint = locked ? lockFaceColor : Color::White();
    if (faceLockedMark) faceLockedMark->SetActive(locked);
    if (faceImage) {
        // The mirrored copy is used only when all three conditions hold: face 0, right fighter,
        // copy available. Face 3 on the right, or face 0 on the left, takes FaceSprite from the
        // catalogue.
        faceImage->drawing = index == 0 && !isLeftPlayer && faceRandomRightSprite ? faceRandomRightSprite : face.FaceSprite;
        faceImage->color = tint;
    }
    if (faceIconImage) faceIconImage->drawing = face.Icon;
    if (gokuTocdaiImage) {
        gokuTocdaiImage->color = tint;
        // The decoration goes with a single face, so choosing any other one has to hide it again.
        gokuTocdaiImage->gameObject()->SetActive(index == Constants::GOKU_TOCDAI_INDEX);
    }
    // A face that covers the whole head brings its own outline, as in the fight.
    if (headOutlineImage) headOutlineImage->gameObject()->SetActive(!face.FullHead);
}

// Undoes just the locked look that SetFace applied. The picture and picker.faceIndex stay as they
// are, since the face was already the chosen one.
void CharacterPickerUI::OnFaceUnlocked() {
    for (Image* face : {faceImage.Get(), gokuTocdaiImage.Get()})
        if (face) face->color = Color::White();
    if (faceLockedMark) faceLockedMark->SetActive(false);
}

// Body colour goes to every part that shows the fighter's skin: the body, the weapon arm, the
// paint drop and the head behind the face icon. Outline colour goes to the two preview outlines
// and that same small head. An index outside the catalogue is logged and changes nothing.
void CharacterPickerUI::SetColor(int index) {
    GameData* data = GameData::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->Colors.size())) {
        Log::Error("CharacterPickerUI " + name() + ": colour " + std::to_string(index) + " is not in the catalogue");
        return;
    }
    picker.colorIndex = index;
    const ColorData& colour = data->Colors[static_cast<size_t>(index)];
    for (Image* body : {characterBodyImage.Get(), weaponArmImage.Get()})
        if (body) body->color = colour.Body;
    for (Image* outline : {characterOutlineImage.Get(), headOutlineImage.Get()})
        if (outline) outline->color = colour.Outline;
    if (colorIconImage) colorIconImage->color = colour.Body;
    if (faceIconHead) {
        faceIconHead->color = colour.Body;
        faceIconHead->outlineColor = colour.Outline;
    }
}

// Switches the body's outline only; whether the head's outline shows is decided in SetFace by the
// chosen face.
void CharacterPickerUI::Outline_OnValueChange(bool outline) {
    if (characterOutlineImage) characterOutlineImage->gameObject()->SetActive(outline);
}

// Both fighters share one dialog, so each opening must set the slide direction, the panel being
// edited and the colour anew. The direction is set before Show so that it is in place when the
// dialog starts to open.
void CharacterPickerUI::OnWeaponButtonClick() {
    WeaponPickerDialog* dialog = WeaponPickerDialog::Instance();
    if (!dialog) {
        Log::Warning("CharacterPickerUI: the weapon picker does not exist; nothing opened");
        return;
    }
    if (auto* effect = dialog->GetComponent<AnimationDialogEffector>()) effect->showType = showType;
    dialog->Show();
    dialog->SetCharacter(this);
    dialog->SetPlayerColor(characterColor);
    if (selectLightningAni) {
        selectLightningAni->gameObject()->SetActive(true);
        selectLightningAni->SetTrigger("Open");
    }
}

// Borrows the shared face dialog in the same order as the weapon one: direction, Show, then this
// panel and its colour. SetCharacter matters for closing too, since the close handler compares
// against it.
void CharacterPickerUI::OnFaceButtonClick() {
    FacePickerDialog* dialog = FacePickerDialog::Instance();
    if (!dialog) {
        Log::Warning("CharacterPickerUI: the face picker does not exist; nothing opened");
        return;
    }
    if (auto* effect = dialog->GetComponent<AnimationDialogEffector>()) effect->showType = showType;
    dialog->Show();
    dialog->SetCharacter(this);
    dialog->SetPlayerColor(characterColor);
    if (selectLightningAni) selectLightningAni->SetTrigger("Open");
}

// Follows the same steps, except that this dialog takes the fighter's colour through
// SetTitleColor.
void CharacterPickerUI::OnColorButtonClick() {
    ColorPickerDialog* dialog = ColorPickerDialog::Instance();
    if (!dialog) {
        Log::Warning("CharacterPickerUI: the colour picker does not exist; nothing opened");
        return;
    }
    if (auto* effect = dialog->GetComponent<AnimationDialogEffector>()) effect->showType = showType;
    dialog->Show();
    dialog->SetCharacter(this);
    dialog->SetTitleColor(characterColor);
    if (selectLightningAni) selectLightningAni->SetTrigger("Open");
}

// Both panels hear the shared dialog close, so each checks that it was the one being edited. If
// the left panel opened it, characterPicker points to the left panel and only its highlight fades
// out; the right panel ignores the event.
void CharacterPickerUI::WeaponPickerDialog_CloseStart(Dialog* dialog) {
    WeaponPickerDialog* open = WeaponPickerDialog::Instance();
    if (dialog == open && open->characterPicker.Get() == this && selectLightningAni)
        selectLightningAni->SetTrigger("Close");
}

// Applies the same ownership test to the face dialog, so characterPicker must still name the panel
// when closing starts.
void CharacterPickerUI::FacePickerDialog_CloseStart(Dialog* dialog) {
    FacePickerDialog* open = FacePickerDialog::Instance();
    if (dialog == open && open->characterPicker.Get() == this && selectLightningAni)
        selectLightningAni->SetTrigger("Close");
}

// The colour dialog's counterpart; without the test, closing it would play "Close" on a panel
// whose highlight was never opened.
void CharacterPickerUI::ColorPickerDialog_CloseStart(Dialog* dialog) {
    ColorPickerDialog* open = ColorPickerDialog::Instance();
    if (dialog == open && open->characterPicker.Get() == this && selectLightningAni)
        selectLightningAni->SetTrigger("Close");
}

} // namespace vf
