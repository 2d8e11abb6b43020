// Where a fighter's weapons go: the weapon holder (its children are the weapons in catalogue
// order), the hand that holds them and the fighter's side. The weapons module builds the weapons
// into it.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class Character;
class Rigidbody2D;
class Transform;

struct WeaponMount {
    Transform* holder = nullptr;
    Character* character = nullptr;
    Rigidbody2D* hand = nullptr;
    Vector2 gripOnHand;   // hand-local point the grip goes on
    int layer = 8;        // the side's layer: weapon parts that hurt go here, tagged "arme"
    int secondLayer = 9;
    bool playerTwo = false;
    int sortingLayerOrder = 10;
    int sortingOrder = 12;
};

} // namespace vf
