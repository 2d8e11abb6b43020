/*
 * Fills the face picker with buttons and applies a choice to the edited fighter panel. MakeButtons
 * creates one ButtonFace per catalogue face in order, so one index serves the catalogue, the
 * buttons and the panel's picker alike. SetCharacter stores the panel, recolours the heads and
 * schedules the first selection; that and a click both end in SelectButton, which moves the
 * marker, dresses the fighter, updates the unlock button and records the choice.
 * UnlockCurrentButton later relies on that recorded index.
 */
#include "ui/FacePickerDialog.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GameData.h"
#include "services/SoundPlayer.h"
#include "services/TaskUtil.h"
#include "ui/ButtonFace.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

constexpr float kCell = 78;
constexpr float kFirstSelectDelaySeconds = 0.1f;

Image* AddPicture(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  std::shared_ptr<const VectorDrawing> drawing) {
    Image* picture = Widgets::AddImage(Widgets::MakeRect(parent, name, anchor, position, size), Color::White());
    picture->drawing = std::move(drawing);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return picture;
}

} // namespace

FacePickerDialog* FacePickerDialog::Build(Transform* parent) {
    BuildScope scope;
    PickerDialogFrame::Parts parts =
        PickerDialogFrame::Build(parent, {"FacePickerDialog", "FACES", {760, 540}, {kCell, kCell}, 10, 8});
    FacePickerDialog* dialog = Attach(parts);
    // The marker waits on the card, hidden, until a face is selected.
    RectTransform* marker = Widgets::MakeFill(parts.panel, "Selected");
    dialog->selectImage = Widgets::AddImage(marker, Color::White(), 16);
    // The marker will lie inside a button, so it is kept out of the touch test.
    dialog->selectImage->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    return dialog;
}

void FacePickerDialog::MakeButtons() {
    Log::Info("Create button at : " + name());
    buttons.clear();
    GameData* data = GameData::Instance();
    if (!data || !buttonHolder) return;
    for (size_t i = 0; i < data->Faces.size(); ++i)
        buttons.emplace_back(MakeButton(static_cast<int>(i), data->Faces[i]));
    // PaintHeads needs both the buttons and the panel, and either may come first, so it is called
    // here and in SetCharacter; the call that comes too early changes nothing.
    PaintHeads();
}

void FacePickerDialog::PaintHeads() {
    GameData* data = GameData::Instance();
    if (!data || !characterPicker) return;
    const int colour = characterPicker->picker.colorIndex;
    // A colour index outside the catalogue leaves the heads as they are.
    if (colour < 0 || colour >= static_cast<int>(data->Colors.size())) return;
    const ColorData& c = data->Colors[static_cast<size_t>(colour)];
    for (ButtonFace* button : buttons)
        if (button && button->head) {
            button->head->color = c.Body;
            button->head->outlineColor = c.Outline;
        }
}

// Builds the cell from back to front, since later children are drawn over earlier ones: the shine,
// the head with its face, the dark cover, then the price and video marks. The cover therefore dims
// the face but not the marks that tell how to open it.
ButtonFace* FacePickerDialog::MakeButton(int index, const FaceData& face) {
    BuildScope scope;
    RectTransform* cell = PickerDialogFrame::MakeCell(buttonHolder, "face_" + face.assetName);
    Image* back = cell->gameObject()->GetComponent<Image>();
    // The cell's background is the one picture here that takes touches; those laid over it have
    // raycastTarget off, so the whole cell acts as a single button.
    back->raycastTarget = true;
    auto* button = cell->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(back);
    cell->gameObject()->AddComponent<SoundPlayer>();
    auto* mark = cell->gameObject()->AddComponent<ButtonFace>();

    Widgets::AddImage(Widgets::MakeRect(cell, "Shine", {0.5f, 1}, {0, -6}, {kCell - 20, 10}),
                      Color{1, 1, 1, 0.08f}, 5)
        ->raycastTarget = false;
    RectTransform* select = Widgets::MakeFill(cell, "Select");
    // The head is a child of Select so that SelectButton can slip the marker in behind it.
    mark->Select = select->gameObject();
    RectTransform* head = Widgets::MakeRect(select, "Head", {0.5f, 0.5f}, {0, 0}, {kCell - 16, kCell - 16});
    // The corner radius is half the side, 31 for a head of 62, which rounds the square into a
    // circle.
    mark->head = Widgets::AddImage(head, Color::White(), (kCell - 16) * 0.5f);
    mark->head->outlineWidth = 3;
    mark->head->raycastTarget = false;
    mark->faceImage = AddPicture(head, "Face", {0.5f, 0.5f}, {0, 0}, {kCell - 16, kCell - 16}, nullptr);

    RectTransform* cover = Widgets::MakeFill(cell, "LockBlack");
    Widgets::AddImage(cover, Palette::Night.WithAlpha(0.55f), 16)->raycastTarget = false;
    mark->LockBlack = cover->gameObject();

    RectTransform* price = Widgets::MakeRect(cell, "LockCoin", {0.5f, 0}, {0, -6}, {64, 26});
    Image* pill = Widgets::AddImage(price, Palette::Ink.WithAlpha(0.9f), 13);
    pill->raycastTarget = false;
    AddPicture(price, "Coin", {0, 0.5f}, {2, 0}, {22, 22}, MenuIcons::Coin());
    RectTransform* priceLabel = Widgets::MakeRect(price, "Price", {1, 0.5f}, {-5, 0}, {38, 24});
    mark->priceText = Widgets::AddText(priceLabel, "", 18, Palette::Gold, TextAnchor::MiddleRight, true);
    mark->LockCoin = price->gameObject();

    RectTransform* video = Widgets::MakeRect(cell, "LockVideo", {0.5f, 0}, {0, -6}, {40, 30});
    AddPicture(video, "Icon", {0.5f, 0.5f}, {0, 0}, {40, 30}, MenuIcons::Video());
    mark->LockVideo = video->gameObject();

    // The click handler checks this Ref first, so a click that comes after the dialog is gone does
    // nothing.
    Ref<FacePickerDialog> self(this);
    button->onClick.Subscribe([self, index] {
        if (self) self->SelectButton(index);
    });
    // Comes last, when the parts of the mark have all been assigned.
    SetFaceData(*mark, face);
    return mark;
}

void FacePickerDialog::SetFaceData(ButtonFace& button, const FaceData& face) { button.SetFaceData(face); }

void FacePickerDialog::SetCharacter(CharacterPickerUI* character) {
    characterPicker = character;
    PaintHeads();
    // FirstSelectButton reads the panel when it runs, so if SetCharacter is called again within
    // the delay, the newer panel's face is selected.
    TaskUtil::Schedule(this, kFirstSelectDelaySeconds, [this] { FirstSelectButton(); });
}

void FacePickerDialog::FirstSelectButton() {
    if (characterPicker) SelectButton(characterPicker->picker.faceIndex);
}

void FacePickerDialog::SelectButton(int index) {
    // Also covers a selection made before MakeButtons has run: the list is empty then, and the
    // previous choice stays.
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(index)]) {
        Log::Warning("FacePickerDialog: no face button " + std::to_string(index) + " (there are " +
                     std::to_string(buttons.size()) + ")");
        return;
    }
    ButtonFace* button = buttons[static_cast<size_t>(index)];
    if (selectImage && button->Select) {
        Transform* marker = selectImage->transform();
        marker->SetParent(button->Select->transform(), false);
        // First among Select's children means drawn first, so the marker lies behind the head and
        // face instead of covering them.
        marker->SetSiblingIndex(0);
        selectImage->GetComponent<RectTransform>()->Stretch();
        selectImage->gameObject()->SetActive(true);
    }
    // Keys and pads start on the chosen face when the picker opens again.
    for (ButtonFace* other : buttons)
        if (other) other->GetComponent<Button>()->focusFirst = other == button;
    if (characterPicker) characterPicker->SetFace(index);
    // The flag tells the manager whether the left form is the one being edited; without a panel
    // there is no side to name, so the call is skipped.
    if (DialogManager* manager = DialogManager::Instance(); manager && characterPicker)
        manager->ShowUnlockButton(characterPicker->showType == DialogShowType::FormLeft, index);
    lastSelectIndex = index;
    // Points into the catalogue's own list, so it holds only while Faces is neither resized nor
    // replaced.
    if (GameData* data = GameData::Instance()) lastSelectFace = &data->Faces[static_cast<size_t>(index)];
}

// Hides the lock marks of the button at lastSelectIndex and nothing more; the record that the face
// is open has to be kept elsewhere.
void FacePickerDialog::UnlockCurrentButton() {
    if (lastSelectIndex < 0 || lastSelectIndex >= static_cast<int>(buttons.size())) return;
    if (ButtonFace* button = buttons[static_cast<size_t>(lastSelectIndex)])
        for (GameObject* mark : {button->LockBlack.Get(), button->LockCoin.Get(), button->LockVideo.Get()})
            if (mark) mark->SetActive(false);
}

void FacePickerDialog::SetPlayerColor(Color playerColor) {
    if (titleImage) titleImage->color = playerColor;
    // The marker is white when built and takes the player's colour together with the title.
    if (selectImage) selectImage->color = playerColor;
}

} // namespace vf
