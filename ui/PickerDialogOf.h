// Base of the three fighter pickers: the panel being edited, the grid its buttons go in, the
// selection marker and the title ribbon. The first opening makes the buttons (T::MakeButtons), so
// they are there when the picker appears; every opening places the card away from the fighter's
// side (the direction the panel set before showing), then opens as every dialog does.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/CharacterPickerUI.h"
#include "ui/PickerDialogFrame.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Image;

template <class T>
class PickerDialogOf : public DialogOf<T> {
public:
    Ref<CharacterPickerUI> characterPicker;
    Ref<RectTransform> buttonHolder;
    Ref<Image> selectImage;
    Ref<Image> titleImage;
    // The panel the slide moves, and the height it rests at.
    Ref<RectTransform> panel;
    float panelRestY = 0;

    void Open() override {
        if (!buttonsMade_) {
            buttonsMade_ = true;
            static_cast<T*>(this)->MakeButtons();
        }
        if (auto* effect = this->template GetComponent<AnimationDialogEffector>())
            PickerDialogFrame::PlacePanel(panel, panelRestY, effect->showType);
        Dialog::Open();
    }

private:
    bool buttonsMade_ = false;

protected:
    // The one picker dialog of the frame's parts, with the links every picker has.
    static T* Attach(const PickerDialogFrame::Parts& parts) {
        T* dialog = parts.dialog->AddComponent<T>();
        dialog->buttonHolder = parts.buttonHolder;
        dialog->titleImage = parts.titleImage;
        dialog->panel = parts.panel;
        dialog->panelRestY = parts.panel->anchoredPosition().y;
        PickerDialogFrame::Finish(parts, dialog);
        return dialog;
    }
};

} // namespace vf
