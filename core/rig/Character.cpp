/*
 * Gives a fighter its look from a picker's indices and switches its hurting parts on or off. Awake
 * finds the appearance components on the same object, and the setters pass their work on to them.
 * A setter whose component is absent leaves the fighter as it is.
 */
#include "core/rig/Character.h"

#include "core/appearance/CharacterFace.h"
#include "core/appearance/CharacterGameSkin.h"
#include "core/hits/CollisionWeapon.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "services/TransformUtil.h"

namespace vf {

void Character::Awake() {
    characterColor = GetComponent<CharacterGameSkin>();
    characterWeapon = GetComponent<CharacterWeapon>();
    characterFace = GetComponent<CharacterFace>();
}

void Character::SetColor(const CharacterPicker& characterPicker) {
    GameData* data = GameData::Instance();
    int index = characterPicker.colorIndex;
    // The index is checked against the catalogue before use: with 8 colours, 0 to 7 pass, while -1
    // and 8 are logged and change nothing.
    if (!data || index < 0 || index >= static_cast<int>(data->Colors.size())) {
        Log::Error("Character " + name() + ": colour index " + std::to_string(index) + " is not in the catalogue");
        return;
    }
    const ColorData& colour = data->Colors[static_cast<size_t>(index)];
    if (characterColor) characterColor->SetSkin(colour.Body, colour.Outline);
}

void Character::SetFace(const CharacterPicker& characterPicker, bool isAI) {
    int index = characterPicker.faceIndex;
    // Index 0 means no fixed face: one is drawn here for an AI, or by the game manager for a
    // player. Without a manager a player's index stays 0.
    if (index == 0) {
        GameData* data = GameData::Instance();
        int faces = data ? static_cast<int>(data->Faces.size()) : 0;
        if (isAI) index = Random::Range(1, faces);
        else if (GameManager* session = GameManager::Instance()) index = session->GetPlayerRandomFaceIndex();
    }
    if (characterFace) characterFace->SetFace(index);
}

void Character::SetWeapon(int WeaponIndex) {
    // Works on the holder directly, so the Weapons list plays no part in the choice.
    if (characterWeapon) TransformUtil::ActiveChild(characterWeapon->weaponHolder, WeaponIndex);
}

void Character::RemoveCollisionWeapon() {
    for (CollisionWeapon* weapon : gameObject()->GetComponentsInChildren<CollisionWeapon>()) weapon->SetEnabled(false);
}

void Character::EnableCollisionWeapon() {
    for (CollisionWeapon* weapon : gameObject()->GetComponentsInChildren<CollisionWeapon>()) weapon->SetEnabled(true);
}

} // namespace vf
