/*
 * Builds the rating dialog, a row of five stars over a message and one button, and handles the
 * press of that button, which Start attaches and OnDestroy detaches.
 */
#include "ui/dialogs/RateDialog.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {

RateDialog* RateDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "RateDialog", {680, 440}, "RATE VEXFOLD", Palette::Gold);
    auto* dialog = frame.root->gameObject()->AddComponent<RateDialog>();
    for (int i = 0; i < 5; ++i) {
        // Star 2 is the middle one: x runs -184, -92, 0, 92, 184, so stars 84 wide stand 8 apart.
        // The lift of 0, 6, 14, 6, 0 bends the row into an arc.
        const float x = 92.0f * static_cast<float>(i - 2);
        const float lift = i == 2 ? 14.0f : (i == 1 || i == 3 ? 6.0f : 0.0f);
        DialogFrame::AddIcon(frame.panel, "Star" + std::to_string(i), "Dialogs/star", {0.5f, 0.5f}, {x, 92 + lift},
                             {84, 84});
    }
    frame.AddMessage("Message", "Enjoying the duels? Five stars help us make more arenas and weapons!", {0, -14},
                     {560, 90}, 28);
    dialog->rateButton =
        Widgets::MakeButton(frame.panel, "rateButton", "RATE NOW", {0.5f, 0}, {0, 44}, {300, 88}, Palette::Orange);
    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

void RateDialog::Start() { listeners_.Add(rateButton, [this] { OnRateButtonClicked(); }); }

void RateDialog::OnDestroy() {
    listeners_.Clear();
    DialogOf<RateDialog>::OnDestroy();
}

void RateDialog::OnRateButtonClicked() {
    // Saved before the store page is tried. RateUs reports no result, so the press counts as
    // answered even when the links could not be read.
    SaveGameData::RateButtonClicked().SetValue(true);
    SettingDialog::RateUs();
    OnBackPressed();
}

} // namespace vf
