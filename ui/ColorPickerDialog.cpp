/*
 * Fills the colour picker with swatches and applies a choice to the edited fighter panel.
 * MakeButtons adds one swatch per catalogue colour in order, so one index serves the catalogue,
 * the buttons and the panel's picker alike. SetCharacter stores the panel and schedules the
 * selection of its current colour; that and a click both end in SelectButton, which moves the ring
 * and hands the index to the panel.
 */
#include "ui/ColorPickerDialog.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/GameData.h"
#include "services/SoundPlayer.h"
#include "services/TaskUtil.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kCell = 86;
constexpr float kFirstSelectDelaySeconds = 0.1f;

} // namespace

ColorPickerDialog* ColorPickerDialog::Build(Transform* parent) {
    BuildScope scope;
    PickerDialogFrame::Parts parts =
        PickerDialogFrame::Build(parent, {"ColorPickerDialog", "COLOURS", {700, 400}, {kCell, kCell}, 14, 6});
    ColorPickerDialog* dialog = Attach(parts);
    // A white ring over the chosen swatch; it waits on the card, hidden, until one is chosen.
    RectTransform* marker = Widgets::MakeFill(parts.panel, "Selected");
    // The clear fill leaves only the outline to be seen, so the chosen colour shows through the
    // ring.
    dialog->selectImage = Widgets::AddImage(marker, Color::Clear(), kCell * 0.5f);
    dialog->selectImage->outlineWidth = 7;
    dialog->selectImage->outlineColor = Color::White();
    dialog->selectImage->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    return dialog;
}

void ColorPickerDialog::MakeButtons() {
    Log::Info("Create button at : " + name());
    buttons.clear();
    GameData* data = GameData::Instance();
    // With no catalogue or holder the list stays empty, and SelectButton then turns down every
    // index with a warning.
    if (!data || !buttonHolder) return;
    for (size_t i = 0; i < data->Colors.size(); ++i) buttons.emplace_back(MakeButton(static_cast<int>(i)));
}

Button* ColorPickerDialog::MakeButton(int index) {
    const ColorData& colour = GameData::Instance()->Colors[static_cast<size_t>(index)];
    BuildScope scope;
    RectTransform* rect = RectTransform::Create("color_" + colour.assetName, buttonHolder);
    // The swatch wears the outline colour around the body colour, as the fighter does.
    Image* swatch = Widgets::AddImage(rect, colour.Body, kCell * 0.5f);
    swatch->outlineWidth = 6;
    swatch->outlineColor = colour.Outline;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(swatch);
    rect->gameObject()->AddComponent<SoundPlayer>();
    // The click handler checks this Ref first, so a click that comes after the dialog is gone does
    // nothing.
    Ref<ColorPickerDialog> self(this);
    button->onClick.Subscribe([self, index] {
        if (self) self->SelectButton(index);
    });
    return button;
}

void ColorPickerDialog::SetCharacter(CharacterPickerUI* character) {
    characterPicker = character;
    // The panel is read when the task runs, not when it is scheduled, so if SetCharacter is called
    // again within the delay, the newer panel's colour is selected.
    TaskUtil::Schedule(this, kFirstSelectDelaySeconds, [this] {
        if (characterPicker) SelectButton(characterPicker->picker.colorIndex);
    });
}

void ColorPickerDialog::SelectButton(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(index)]) {
        Log::Warning("ColorPickerDialog: no colour button " + std::to_string(index) + " (there are " +
                     std::to_string(buttons.size()) + ")");
        return;
    }
    if (selectImage) {
        Transform* marker = selectImage->transform();
        marker->SetParent(buttons[static_cast<size_t>(index)]->transform(), false);
        RectTransform* rect = selectImage->GetComponent<RectTransform>();
        rect->Stretch();
        // The ring reaches 8 units past the swatch on each side, so around an 86 unit swatch it is
        // 102 wide.
        rect->SetOffsetMin({-8, -8});
        rect->SetOffsetMax({8, 8});
        selectImage->gameObject()->SetActive(true);
    }
    // Keys and pads start on the chosen colour when the picker opens again.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->focusFirst = static_cast<int>(i) == index;
    if (characterPicker) characterPicker->SetColor(index);
}

void ColorPickerDialog::SetTitleColor(Color color) {
    if (titleImage) titleImage->color = color;
}

} // namespace vf
