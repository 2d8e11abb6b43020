// How an arena hazard hurts: which fighter a touched collider belongs to, and the health that
// fighter loses. Hazards hurt either fighter alike, so they go through the match's two health bars
// rather than through a weapon's one opponent. Outside a match (a practice run) nothing is lost.
#pragma once

namespace vf {

class GameObject;
class barre;

namespace PropHarm {

// 0 for fighter 1's parts (layer 8), 1 for fighter 2's (layer 11), -1 for anything else.
int SideOf(const GameObject* part);
// A part of the fighter's body (head, limb, chest), not its weapon.
bool IsBody(const GameObject* part);
// The side's health bar in the match being set up or played; null outside a match.
barre* Health(int side);
// Takes amount off the side's health, unless the match is over.
void Hurt(int side, float amount);

} // namespace PropHarm
} // namespace vf
