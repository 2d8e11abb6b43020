// A fighter's root: links to its body parts and appearance components, and the operations that
// dress it (colour, face, weapon) from a fighter choice. The body parts are its direct children
// ("Perso" is fighter 1's root, "Perso 2" fighter 2's).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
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
    Ref<CharacterGameSkin> skinColor;
    Ref<Rigidbody2D> rib;
    Ref<PlayerDirection> playerDirection;
    Ref<CharacterGameSkin> characterColor;
    Ref<CharacterWeapon> characterWeapon;
    Ref<CharacterFace> characterFace;
    Ref<GameObject> Tete;
    Ref<GameObject> Corps1;
    Ref<GameObject> Corps2;
    Ref<GameObject> Cuisse1;
    Ref<GameObject> Cuisse2;
    Ref<GameObject> Pied1;
    Ref<GameObject> Pied2;
    Ref<GameObject> Bras1;
    Ref<GameObject> Bras2;
    Ref<GameObject> main1;
    Ref<GameObject> main2;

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
