// The face picker: every face of the catalogue as a button, closed ones marked with how they
// open (coins or a video). A choice is shown on the fighter at once; a closed face can be chosen to
// try it on, but the selection screen will not start a match with it.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "ui/PickerDialogOf.h"

namespace vf {

class ButtonFace;
class FaceData;

class FacePickerDialog final : public PickerDialogOf<FacePickerDialog> {
public:
    std::vector<Ref<ButtonFace>> buttons;
    int lastSelectIndex = 0;
    const FaceData* lastSelectFace = nullptr;

    static FacePickerDialog* Build(Transform* parent);

    // The first time it is shown: one button per face, in catalogue order.
    void MakeButtons();
    void SetFaceData(ButtonFace& button, const FaceData& face);
    // Edits this panel's face; its current face is selected 0.1 s later (once the buttons exist).
    void SetCharacter(CharacterPickerUI* character);
    void FirstSelectButton();
    void SelectButton(int index);
    void SetPlayerColor(Color playerColor);
    // The last selected face was opened: its button loses the lock marks.
    void UnlockCurrentButton();

private:
    ButtonFace* MakeButton(int index, const FaceData& face);
    // The faces are tried on heads of the edited fighter's colour.
    void PaintHeads();
};

} // namespace vf
