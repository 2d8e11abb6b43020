// A fighter's root: links to its body parts and appearance components, and the operations that
// dress it (colour, face, weapon) from a fighter choice. The body parts are its direct children
// ("Perso" is fighter 1's root, "Perso 2" fighter 2's).
#pragma once

#include "platform/core/Component.h"
#include "progression/CharacterPicker.h"

namespace vf {

class CharacterFace;
class CharacterGameSkin;
class CharacterWeapon;
class GameObject;
class PlayerDirection;
class Rigidbody2D;

class Character final : public Component {
public:
    CharacterGameSkin* skinColor = nullptr;
    Rigidbody2D* rib = nullptr;
    PlayerDirection* playerDirection = nullptr;
    CharacterGameSkin* characterColor = nullptr;
    CharacterWeapon* characterWeapon = nullptr;
    CharacterFace* characterFace = nullptr;
    GameObject* Tete = nullptr;
    GameObject* Corps1 = nullptr;
    GameObject* Corps2 = nullptr;
    GameObject* Cuisse1 = nullptr;
    GameObject* Cuisse2 = nullptr;
    GameObject* Pied1 = nullptr;
    GameObject* Pied2 = nullptr;
    GameObject* Bras1 = nullptr;
    GameObject* Bras2 = nullptr;
    GameObject* main1 = nullptr;
    GameObject* main2 = nullptr;

    void Awake() override;

    void SetColor(const CharacterPicker& characterPicker);
    void SetFace(const CharacterPicker& characterPicker, bool isAI);
    void SetWeapon(int WeaponIndex);

    // Every hurting weapon part on an active object below the root stops (or starts again)
    // dealing damage; the parts still collide. A beaten survival player is disarmed this way.
    void RemoveCollisionWeapon();
    void EnableCollisionWeapon();
};

} // namespace vf
