// The weapon picker: every weapon of the catalogue as a button (closed ones under a lock, though
// nothing stops playing them). A choice is put in the fighter's hand at once.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "ui/PickerDialogOf.h"

namespace vf {

class Button;

class WeaponPickerDialog final : public PickerDialogOf<WeaponPickerDialog> {
public:
    std::vector<Ref<Button>> buttons;

    static WeaponPickerDialog* Build(Transform* parent);

    // The first time it is shown: one button per weapon, in catalogue order.
    void MakeButtons();
    // Edits this panel's weapon and selects its current one.
    void SetCharacter(CharacterPickerUI* character);
    void SelectButton(int index);
    void SetPlayerColor(Color playerColor);

private:
    Button* MakeButton(int index);
    // The marker follows once the frame is over, when the buttons of a first showing exist.
    Routine MoveMarkerAfterFrame(int index);
};

} // namespace vf
