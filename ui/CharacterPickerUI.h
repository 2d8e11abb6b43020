// One fighter's panel on the selection screen: a live preview of the fighter (body and outline
// colours, face, weapon in hand) and three buttons that open the colour, face and weapon pickers.
// A choice changes `picker` at once; the selection screen copies it into the session every frame.
// Every visit starts with the random weapon, the random face and a random colour.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "progression/CharacterPicker.h"
#include "ui/dialogs/DialogShowType.h"

namespace vf {

class Animation;
class Button;
class Dialog;
class Image;
class RectTransform;
class Transform;
class VectorDrawing;
struct FighterFigure;

class CharacterPickerUI final : public Component {
public:
    CharacterPicker picker;
    // Tint of the pickers' title and selection marker while they edit this fighter.
    Color characterColor{0, 0, 1, 1};
    // Where this fighter's pickers slide in from; FormLeft marks the left fighter.
    DialogShowType showType = DialogShowType::FromTop;
    // One weapon preview per catalogue weapon, in catalogue order.
    Ref<Transform> weaponHolder;
    Ref<Image> characterBodyImage;
    Ref<Image> characterOutlineImage;
    Ref<Image> colorIconImage;
    Ref<Image> faceIconImage;
    Ref<Image> faceIconHead; // the head behind the face icon, in the body colour
    Ref<Image> weaponIconImage;
    Ref<Button> weaponButton;
    Ref<Button> faceButton;
    Ref<Button> colorButton;
    // The panel's highlight while one of its pickers is open ("Open" / "Close").
    Ref<Animation> selectLightningAni;
    Ref<Image> faceImage;
    Ref<Image> gokuTocdaiImage;
    Color lockFaceColor{0.3f, 0.32f, 0.4f, 1};
    bool isLeftPlayer = false;
    std::shared_ptr<const VectorDrawing> faceRandomRightSprite;
    // The arm that holds the weapon, drawn over it in the body colour, as in the fight.
    Ref<Image> weaponArmImage;
    // The head's own outline, hidden under a face that covers the whole head.
    Ref<Image> headOutlineImage;
    // The padlock shown beside the head while the chosen face is closed.
    Ref<GameObject> faceLockedMark;
    // The three buttons' row.
    Ref<RectTransform> buttonRow;

    // The panel `name` under parent: the fighter, the three buttons and the highlight; the right
    // fighter (isLeft false) faces left, towards the other one.
    static CharacterPickerUI* Build(RectTransform* parent, const std::string& name, const FighterFigure& figure,
                                    bool isLeft, Color sideColor);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetWeapon(int index);
    void SetFace(int index);
    void SetColor(int index);
    void Outline_OnValueChange(bool outline);

    // The chosen face was opened: the preview loses its locked tint and padlock.
    void OnFaceUnlocked();

    void OnWeaponButtonClick();
    void OnFaceButtonClick();
    void OnColorButtonClick();
    void WeaponPickerDialog_CloseStart(Dialog* dialog);
    void FacePickerDialog_CloseStart(Dialog* dialog);
    void ColorPickerDialog_CloseStart(Dialog* dialog);

private:
    void SubscribeToPickers();
    void UnsubscribeFromPickers();

    int outlineSubscription_ = 0;
    int weaponCloseSubscription_ = 0;
    int faceCloseSubscription_ = 0;
    int colorCloseSubscription_ = 0;
};

} // namespace vf
