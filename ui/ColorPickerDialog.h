// The colour picker: every colour of the catalogue as a swatch of its body colour. A choice dresses
// the fighter at once.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "ui/PickerDialogOf.h"

namespace vf {

class Button;

class ColorPickerDialog final : public PickerDialogOf<ColorPickerDialog> {
public:
    std::vector<Ref<Button>> buttons;

    static ColorPickerDialog* Build(Transform* parent);

    // The first time it is shown: one swatch per colour, in catalogue order.
    void MakeButtons();
    // Edits this panel's colour; its current colour is selected 0.1 s later (once the buttons exist).
    void SetCharacter(CharacterPickerUI* character);
    void SelectButton(int index);
    void SetTitleColor(Color color);

private:
    Button* MakeButton(int index);
};

} // namespace vf
