// Arms a fighter's weapons for a match: every damaging part ("arme") of every weapon in its holder,
// and of the shots each weapon fires (its ShotPool), gets a hit component aimed at the opponent
// (its health bar, its torso), with the weapon's power, the hit sounds and a spark effect per
// weapon.
#pragma once

namespace vf {

class Character;
class barre;
struct CombatTuning;

namespace CombatSetup {
void ArmWeapons(Character* fighter, Character* opponent, barre* opponentHealth, const CombatTuning& tuning);
} // namespace CombatSetup

} // namespace vf
