// The gadgets' skills: the magnifier that grows its wielder and the fan's gust.
#include "weapons/build/WeaponFamilies.h"

#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "weapons/build/SkillArt.h"
#include "weapons/gadgets/MagnifyingGlass.h"
#include "weapons/gadgets/PaperFan.h"
#include "weapons/skill/ColorActiveEffect.h"

namespace vf {
namespace {

Component* AttachMagnifier(GameObject* root, const WeaponMount& mount) {
    auto* glass = root->AddComponent<MagnifyingGlass>();
    glass->IsLeftPlayer = !mount.playerTwo;
    // The mount's character is read without a check, so it must be set before this runs.
    glass->fighterDirection = mount.character->playerDirection;
    glass->playerTransform = mount.character->transform();
    // Given here, so MagnifyingGlass::Start has no need to look it up through the character.
    glass->playerDirection = mount.character->playerDirection;
    glass->activeEffect = SkillArt::AddTintCue(root, "lens", {1.0f, 0.62f, 0.2f, 1});
    return glass;
}

Component* AttachPaperFan(GameObject* root, const WeaponMount& mount) {
    auto* fan = root->AddComponent<PaperFan>();
    fan->IsLeftPlayer = !mount.playerTwo;
    fan->fighterDirection = mount.character->playerDirection;
    // PaperFan does nothing while windEfect is null, so the gust has to be built and handed over
    // here.
    fan->windEfect = SkillArt::AddWind(root, mount, {0.7f, 0});
    fan->activeEffect = SkillArt::AddTintCue(root, "fan", {0.55f, 1.0f, 0.95f, 1});
    return fan;
}

} // namespace

const std::vector<WeaponBehaviour>& WeaponFamilies::Gadgets() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each name is paired with the function that attaches its skill to the weapon's
    // root.
    static const std::vector<WeaponBehaviour> weapons = {{"magnifier", AttachMagnifier}, {"paper_fan", AttachPaperFan}};
    return weapons;
}

} // namespace vf
