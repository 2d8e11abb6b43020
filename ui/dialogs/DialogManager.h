// The one keeper of the open dialogs. It makes one instance of every dialog at start-up (inactive,
// under dialogParent, kept across scenes), opens and closes them on a stack, and turns the back key
// into closing the top dialog or, with none open, the scene's own back step.
//
// Stack protocol:
//   OpenDialog(d)   d shows alone: every dialog on the stack is closed (hidden, still stacked);
//                   then d opens and is pushed (again, if it is already there)
//   CloseDialog(d)  only the top closes: it is popped and closed; if it showed alone, the new top
//                   opens again (only that one)
// Back key, once per frame: a top dialog with UsingBlack is closed (its OnBackPressed is not
// called); with no dialog open, the action registered for the scene shown runs.
//
// It also keeps the two face unlock buttons (one beside each fighter of the selection screen, on
// the dialogs' canvas): a press opens the offered face for its coin price (refused, with the coin
// shop, when the balance is short) or for one watched video. Every scene load hides both.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "progression/Singleton.h"

namespace vf {

class Button;
class Dialog;
class FaceData;
class Transform;

class DialogManager final : public Singleton<DialogManager> {
public:
    // Makes a dialog's object under the parent; it registers itself as its class's instance.
    using DialogTemplate = std::function<Dialog*(Transform* parent)>;

    std::vector<Ref<Dialog>> dialogStack;
    // The dialog templates, made in this order when the manager starts; the ones left empty are
    // dialogs the game does not have yet.
    DialogTemplate settingDialog;
    DialogTemplate coinShopDialog;
    DialogTemplate confirmDialog;
    DialogTemplate colorPickerDialog;
    DialogTemplate facePickerDialog;
    DialogTemplate weaponPickerDialog;
    DialogTemplate quitDialog;
    DialogTemplate pauseDialog;
    DialogTemplate resetTournamentDialog;
    DialogTemplate tournamentContinueDialog;
    DialogTemplate survivalEndDialog;
    DialogTemplate rateDialog;
    DialogTemplate adsLoadingDialog;
    DialogTemplate alertDialog;
    Ref<Transform> dialogParent;
    Ref<Button> leftUnlockButton;
    Ref<Button> rightUnlockButton;
    // The face index each unlock button offers.
    int skinButtonIndexLeft = 0;
    int skinButtonIndexRight = 0;

    void InitAwake() override;
    void Update() override;
    void OnDestroy() override;

    void OpenDialog(Dialog* dialogInstance);
    void CloseDialog(Dialog* dialog);
    // Empties the stack without closing anything.
    void ClearDialogs() { dialogStack.clear(); }
    Dialog* GetTopDialog() const;

    // The back key's step in a scene when no dialog is open.
    void SetBackAction(int sceneIndex, std::function<void()> action);
    // The back key, as pressed this frame (Update calls it when the key went down).
    void OnBackKey();

    // Offers face `buttonSelectIndex` on that side: the button shows while the face is closed, with
    // its price (coin lock) or its video mark (video lock).
    void ShowUnlockButton(bool isLeft, int buttonSelectIndex);
    void HideAllUnlockSkillButton();
    void OnLeftUnlockButtonClicked() { UnlockButtonClick(true); }
    void OnRightUnlockButtonClicked() { UnlockButtonClick(false); }
    // Opens the face offered on that side, if it is still closed: for its price when the balance
    // covers it (the shop opens otherwise), or once a rewarded video has been watched to its end.
    void UnlockButtonClick(bool isLeft);
    // Marks the face open and clears its lock from the buttons and previews showing it.
    void UnlockFace(FaceData& face, bool isLeft);

private:
    std::map<int, std::function<void()>> backActions_;
    int loadSubscription_ = 0;
};

} // namespace vf
