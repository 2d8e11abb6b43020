/*
 * Shows the weapon catalogue as a grid of buttons and passes the chosen weapon to a fighter's
 * panel. A press and SetCharacter both end in SelectButton, which sets the focus, hands the index
 * on and starts the routine that moves the marker. One index serves as the place in the catalogue,
 * the place in the buttons list and the fighter's weaponIndex, so the three must keep the same
 * order.
 */
#include "ui/WeaponPickerDialog.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/GameData.h"
#include "services/SoundPlayer.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kCell = 78;

} // namespace

WeaponPickerDialog* WeaponPickerDialog::Build(Transform* parent) {
    BuildScope scope;
    PickerDialogFrame::Parts parts =
        PickerDialogFrame::Build(parent, {"WeaponPickerDialog", "WEAPONS", {760, 540}, {kCell, kCell}, 10, 8});
    WeaponPickerDialog* dialog = Attach(parts);
    // A ring drawn over the chosen weapon; it waits on the card, hidden, until one is chosen.
    RectTransform* marker = Widgets::MakeFill(parts.panel, "Selected");
    // The fill is clear, so only the outline shows and the weapon under it stays visible.
    dialog->selectImage = Widgets::AddImage(marker, Color::Clear(), 16);
    dialog->selectImage->outlineWidth = 6;
    dialog->selectImage->outlineColor = Color::White();
    // The ring covers the chosen button once moved there, so it must let presses through.
    dialog->selectImage->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    return dialog;
}

void WeaponPickerDialog::MakeButtons() {
    // This empties the list only; cells already placed in buttonHolder are not removed here, so
    // the method is meant to run once per dialog.
    buttons.clear();
    GameData* data = GameData::Instance();
    if (!data || !buttonHolder) return;
    for (size_t i = 0; i < data->Weapons.size(); ++i) buttons.emplace_back(MakeButton(static_cast<int>(i)));
}

// Relies on MakeButtons having checked the catalogue and the holder, and on an index within the
// weapons list.
Button* WeaponPickerDialog::MakeButton(int index) {
    const WeaponData& weapon = GameData::Instance()->Weapons[static_cast<size_t>(index)];
    BuildScope scope;
    RectTransform* cell = PickerDialogFrame::MakeCell(buttonHolder, "WeaponCell");
    RectTransform* rect = Widgets::MakeFill(cell, "weapon_" + weapon.assetName);
    rect->SetOffsetMin({4, 4});
    rect->SetOffsetMax({-4, -4});
    Image* icon = Widgets::AddImage(rect, Color::White());
    icon->drawing = weapon.Icon;
    icon->preserveAspect = true;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(icon);
    rect->gameObject()->AddComponent<SoundPlayer>();

    RectTransform* lock = Widgets::MakeFill(rect, "Lock");
    // Neither the shade nor the padlock takes the press, so a locked weapon can still be chosen.
    Widgets::AddImage(lock, Palette::Night.WithAlpha(0.55f), 16)->raycastTarget = false;
    Image* padlock = Widgets::AddImage(Widgets::MakeRect(lock, "Padlock", {1, 1}, {-4, -4}, {30, 30}), Color::White());
    padlock->drawing = MenuIcons::Padlock();
    padlock->raycastTarget = false;
    // The lock state is read once, when the button is made.
    lock->gameObject()->SetActive(weapon.IsLocked());

    // The handler holds a Ref and tests it before use, so a press does nothing if the dialog is
    // gone.
    Ref<WeaponPickerDialog> self(this);
    button->onClick.Subscribe([self, index] {
        if (self) self->SelectButton(index);
    });
    return button;
}

void WeaponPickerDialog::SetCharacter(CharacterPickerUI* character) {
    characterPicker = character;
    // Selecting the current weapon sends the same index back to the panel and brings the marker to
    // it. With a null character the marker stays put, and later presses move it without changing a
    // weapon.
    if (characterPicker) SelectButton(characterPicker->picker.weaponIndex);
}

void WeaponPickerDialog::SelectButton(int index) {
    // Keys and pads start on the chosen weapon when the picker opens again.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->focusFirst = static_cast<int>(i) == index;
    // The index goes on unchecked; the range test in the routine guards only the marker.
    if (characterPicker) characterPicker->SetWeapon(index);
    StartCoroutine(MoveMarkerAfterFrame(index));
}

Routine WeaponPickerDialog::MoveMarkerAfterFrame(int index) {
    co_await NextFrame();
    // Tested after the wait, since the buttons may be made later in the frame that started the
    // routine.
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(index)]) {
        Log::Warning("WeaponPickerDialog: no weapon button " + std::to_string(index) + " (there are " +
                     std::to_string(buttons.size()) + ")");
        co_return;
    }
    if (!selectImage) co_return;
    Transform* marker = selectImage->transform();
    // The marker becomes a child of the chosen button, then is stretched to fit it, and only then
    // shown, so it first appears in place.
    marker->SetParent(buttons[static_cast<size_t>(index)]->transform(), false);
    selectImage->GetComponent<RectTransform>()->Stretch();
    selectImage->gameObject()->SetActive(true);
}

void WeaponPickerDialog::SetPlayerColor(Color playerColor) {
    if (titleImage) titleImage->color = playerColor;
    if (selectImage) selectImage->outlineColor = playerColor;
}

} // namespace vf
