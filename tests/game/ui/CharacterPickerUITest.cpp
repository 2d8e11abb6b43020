// The fighter panels and their three pickers on the selection screen: a choice dresses the
// fighter at once, closed faces are marked and can be tried on, each picker comes from its
// fighter's side and selects that fighter's current choice, and every visit starts afresh.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/MenuScreensFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/Animation.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonFace.h"
#include "ui/CharacterPickerUI.h"
#include "ui/ColorPickerDialog.h"
#include "ui/FacePickerDialog.h"
#include "ui/WeaponPickerDialog.h"
#include "ui/dialogs/AnimationDialogEffector.h"

namespace vf {
namespace {

using CharacterPickerUITest = MenuScreens;

// The weapon holder's one shown child.
int ShownWeapon(const CharacterPickerUI* fighter) {
    // -1 means that no weapon is shown. If several are active the expectation fails and the last
    // one found is returned.
    int shown = -1;
    for (int i = 0; i < fighter->weaponHolder->childCount(); ++i)
        if (fighter->weaponHolder->GetChild(i)->gameObject()->activeSelf()) {
            EXPECT_EQ(shown, -1) << "only one weapon in hand";
            shown = i;
        }
    return shown;
}

TEST_F(CharacterPickerUITest, AChoiceInEachPickerDressesTheFighterAtOnce) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    CharacterPickerUI* fighter = menu->character1UIPicker;
    const int face = FaceIndex(false), weapon = WeaponIndex("katana");
    // Takes the colour after the current one, wrapping at the end of the list: with five colours,
    // index 4 gives 0. It has to differ from the starting colour, or the check below that a press
    // alone changes nothing would fail.
    const int colour = (fighter->picker.colorIndex + 1) % static_cast<int>(Catalogue()->Colors.size());
    struct Row {
        const char* picker;
        Button* opener;
        std::string choice;
        // Points into the fighter's own picker, so each check reads the value of that moment and
        // not a copy made when the table was built.
        const int* field;
        int value;
    } rows[] = {
        {"face", fighter->faceButton, "face_" + Catalogue()->Faces[face].assetName, &fighter->picker.faceIndex, face},
        {"weapon", fighter->weaponButton, "weapon_katana", &fighter->picker.weaponIndex, weapon},
        {"colour", fighter->colorButton, "color_" + Catalogue()->Colors[colour].assetName, &fighter->picker.colorIndex,
         colour},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picker);
        Tap(row.opener->gameObject(), 20);
        EXPECT_EQ(fighter->selectLightningAni->currentClip(), "Open") << "the panel lights up";
        // Stops while the button is still held down. The field must keep its old value here and
        // take the new one in the next frame, with the release.
        Tap(row.choice, 1);
        EXPECT_NE(*row.field, row.value) << "pressed, not yet released";
        Frames(1);
        EXPECT_EQ(*row.field, row.value) << "the release chose it, with the picker still open";
        Tap("closeButton", 20);
        EXPECT_EQ(fighter->selectLightningAni->currentClip(), "Close");
        EXPECT_EQ(GameObject::Find("closeButton"), nullptr) << "the picker has gone";
    }
    // The values stand in the order colour, weapon, face. All three are compared together, so a
    // later picker that overwrote an earlier choice would be caught.
    EXPECT_EQ(fighter->picker, (CharacterPicker{colour, weapon, face}));
    EXPECT_EQ(Session()->character1Picker, fighter->picker) << "the session follows every frame";
    // From here on the drawn parts are compared with the catalogue's entries, since an index could
    // change without the pictures following it. Body and weapon arm share the colour's Body value;
    // the outline has one of its own.
    EXPECT_EQ(fighter->faceImage->drawing, Catalogue()->Faces[face].FaceSprite);
    EXPECT_EQ(fighter->faceImage->color, Color::White());
    EXPECT_EQ(ShownWeapon(fighter), weapon);
    EXPECT_EQ(fighter->weaponIconImage->drawing, Catalogue()->Weapons[weapon].Icon);
    EXPECT_EQ(fighter->characterBodyImage->color, Catalogue()->Colors[colour].Body);
    EXPECT_EQ(fighter->weaponArmImage->color, Catalogue()->Colors[colour].Body);
    EXPECT_EQ(fighter->characterOutlineImage->color, Catalogue()->Colors[colour].Outline);
    EXPECT_EQ(fighter->colorIconImage->color, Catalogue()->Colors[colour].Body);
    EXPECT_EQ(menu->character2UIPicker->picker.weaponIndex, 0) << "the other fighter is untouched";
}

TEST_F(CharacterPickerUITest, AClosedFaceIsMarkedAndCanBeTriedOnButNotPlayed) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    CharacterPickerUI* fighter = menu->character1UIPicker;
    Tap(fighter->faceButton->gameObject(), 20);
    FacePickerDialog* faces = FacePickerDialog::Instance();
    // The loop pairs buttons[i] with Faces[i], so the counts must agree before either list is
    // indexed.
    ASSERT_EQ(faces->buttons.size(), Catalogue()->Faces.size());
    for (size_t i = 0; i < faces->buttons.size(); ++i) {
        const FaceData& face = Catalogue()->Faces[i];
        SCOPED_TRACE(face.assetName);
        const ButtonFace* button = faces->buttons[i];
        const bool locked = face.IsLocked();
        EXPECT_EQ(button->LockBlack->activeSelf(), locked);
        // At most one of the two lock signs may be up: an open face shows neither, a closed one
        // the sign of its own lock type.
        EXPECT_EQ(button->LockCoin->activeSelf(), locked && face.lockType == LockItem::LockType::Coin);
        EXPECT_EQ(button->LockVideo->activeSelf(), locked && face.lockType == LockItem::LockType::Video);
        if (locked && face.lockType == LockItem::LockType::Coin) {
            EXPECT_EQ(button->priceText->text, std::to_string(face.Price));
        }
    }

    // The closed face is still taken as the fighter's choice; only its look changes and, further
    // down, the play button refuses it.
    const int closed = FaceIndex(true);
    Tap(faces->buttons[static_cast<size_t>(closed)]->gameObject());
    EXPECT_EQ(fighter->picker.faceIndex, closed);
    EXPECT_EQ(fighter->faceImage->drawing, Catalogue()->Faces[closed].FaceSprite);
    EXPECT_EQ(fighter->faceImage->color, fighter->lockFaceColor) << "shown darkened";
    EXPECT_TRUE(fighter->faceLockedMark->activeSelf());
    Tap("closeButton", 20);
    // Capturing starts after the picker has closed, so the message searched for can only come from
    // the play button's press.
    LogCapture log;
    Tap(menu->playButton->gameObject());
    EXPECT_TRUE(log.Contains("SelectMenu Skin locking cant play game!!"));
    // The message alone would not prove the refusal, so the test also checks that no scene load
    // has begun.
    EXPECT_FALSE(GameSceneManager::Instance()->IsLoading());

    // An open face must clear both signs of a closed one, the dark tint and the mark, and it does
    // so here without the picker.
    fighter->SetFace(FaceIndex(false));
    EXPECT_EQ(fighter->faceImage->color, Color::White());
    EXPECT_FALSE(fighter->faceLockedMark->activeSelf());
}

TEST_F(CharacterPickerUITest, APickerComesFromItsFightersSideAndSelectsThatFightersChoice) {
    SelectMenu* menu = OpenSelection(GameMode::Versus);
    // Two neighbouring entries give the fighters different faces, so a picker that marked the
    // wrong fighter's choice would be noticed. This needs at least one entry after the first open
    // face.
    const int face1 = FaceIndex(false), face2 = face1 + 1;
    menu->character1UIPicker->SetFace(face1);
    menu->character2UIPicker->SetFace(face2);
    // One dialog serves both fighters, so its direction, its fighter and its marker have to be set
    // anew at each opening.
    FacePickerDialog* faces = FacePickerDialog::Instance();
    auto* effect = faces->GetComponent<AnimationDialogEffector>();
    struct Row {
        CharacterPickerUI* fighter;
        int face;
        int direction;
        bool cardOnTheRight;
    } rows[] = {{menu->character1UIPicker, face1, 1, true}, {menu->character2UIPicker, face2, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fighter->name());
        Tap(row.fighter->faceButton->gameObject());
        EXPECT_EQ(effect->showTypeIndex, row.direction);
        // The clip's name ends in the direction: 1 gives "Open1" for the first fighter, 2 gives
        // "Open2" for the second.
        EXPECT_EQ(faces->GetComponent<Animation>()->currentClip(), "Open" + std::to_string(row.direction));
        EXPECT_EQ(faces->characterPicker.Get(), row.fighter);
        // Its current face is selected a tenth of a second later.
        Transform* marked = faces->buttons[static_cast<size_t>(row.face)]->Select->transform();
        // Right after the tap the marker must still be elsewhere; the 0.12 s that follows just
        // covers the tenth of a second it waits.
        EXPECT_FALSE(faces->selectImage->transform()->IsChildOf(marked));
        Seconds(0.12);
        EXPECT_TRUE(faces->selectImage->transform()->IsChildOf(marked));
        EXPECT_EQ(faces->selectImage->transform()->GetSiblingIndex(), 0) << "drawn behind the face";
        EXPECT_EQ(faces->selectImage->color, row.fighter->characterColor);
        Seconds(0.2); // the slide in is over
        // Comparing the sign of x with the row's flag covers both sides in one line: above zero
        // for the first fighter, zero or below for the second. It is read only after the slide,
        // while the panel no longer moves.
        EXPECT_EQ(faces->panel->anchoredPosition().x > 0, row.cardOnTheRight) << "it stops away from the fighter";
        Tap("closeButton", 20);
    }
    EXPECT_EQ(menu->character1UIPicker->picker.faceIndex, face1) << "opening selects, it does not change";
    EXPECT_EQ(menu->character2UIPicker->picker.faceIndex, face2);

    // The weapon picker selects at once, its marker follows after the frame.
    WeaponPickerDialog* weapons = WeaponPickerDialog::Instance();
    const int katana = WeaponIndex("katana");
    // The weapon is set before the picker opens, so the marker has to find it from the fighter's
    // state and not from a press in the picker.
    menu->character2UIPicker->SetWeapon(katana);
    Tap(menu->character2UIPicker->weaponButton->gameObject(), 3);
    EXPECT_TRUE(weapons->selectImage->transform()->IsChildOf(weapons->buttons[static_cast<size_t>(katana)]->transform()));
    // Here the fighter's colour goes to the marker's outline, whereas the face picker's marker
    // takes it as its own colour.
    EXPECT_EQ(weapons->selectImage->outlineColor, menu->character2UIPicker->characterColor);
}

TEST_F(CharacterPickerUITest, EveryVisitStartsWithTheRandomWeaponAndFaceAndTheRightFighterFacesLeft) {
    SelectMenu* menu = OpenSelection(GameMode::Versus);
    // Only the first fighter is changed, and the selection is then opened again; the loop below
    // would find these choices if they outlived the visit.
    menu->character1UIPicker->SetWeapon(WeaponIndex("katana"));
    menu->character1UIPicker->SetFace(FaceIndex(false));
    // The pointer is replaced by the one the second opening returns, so nothing below reads the
    // first visit's menu.
    menu = OpenSelection(GameMode::Versus);
    for (CharacterPickerUI* fighter : {menu->character1UIPicker.Get(), menu->character2UIPicker.Get()}) {
        SCOPED_TRACE(fighter->name());
        EXPECT_EQ(fighter->picker.weaponIndex, 0);
        EXPECT_EQ(fighter->picker.faceIndex, 0);
        // Weapon and face must be exactly entry 0, but the colour is held only to the catalogue's
        // range.
        EXPECT_GE(fighter->picker.colorIndex, 0);
        EXPECT_LT(fighter->picker.colorIndex, static_cast<int>(Catalogue()->Colors.size()));
        EXPECT_EQ(ShownWeapon(fighter), 0);
    }
    // The right fighter is drawn facing left, so its random face is the mirrored picture (which
    // reads the right way round there); the left one wears the random entry's own picture.
    const auto& random = Catalogue()->Faces[0].FaceSprite;
    EXPECT_EQ(menu->character1UIPicker->faceImage->drawing, random);
    const auto right = menu->character2UIPicker->faceImage->drawing;
    // Without this check a missing picture would pass the next line, since null also differs from
    // the random entry's picture.
    ASSERT_NE(right, nullptr);
    EXPECT_NE(right, random);
    EXPECT_EQ(right, menu->character2UIPicker->faceRandomRightSprite);
    // A negative x scale on the body's parent is what turns the right fighter to the left, and it
    // would mirror an ordinary picture too.
    EXPECT_LT(menu->character2UIPicker->characterBodyImage->transform()->parent()->localScale().x, 0);
    EXPECT_GT(menu->character1UIPicker->characterBodyImage->transform()->parent()->localScale().x, 0);
    menu->character2UIPicker->SetFace(FaceIndex(false));
    EXPECT_EQ(menu->character2UIPicker->faceImage->drawing, Catalogue()->Faces[FaceIndex(false)].FaceSprite)
        << "only the random entry has its own picture";
}

} // namespace
} // namespace vf
