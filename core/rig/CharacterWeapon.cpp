/*
 * Lists the holder's children once on waking, so weapons added to the holder later are not in
 * Weapons; SetWeapon reads the holder itself.
 */
#include "core/rig/CharacterWeapon.h"

#include "platform/core/GameObject.h"
#include "services/TransformUtil.h"

namespace vf {

void CharacterWeapon::Awake() {
    Weapons.clear();
    if (!weaponHolder) return;
    for (Transform* child : weaponHolder->children()) Weapons.push_back(child->gameObject());
}

void CharacterWeapon::SetWeapon(int weaponIndex) { TransformUtil::ActiveChild(weaponHolder, weaponIndex); }

} // namespace vf
