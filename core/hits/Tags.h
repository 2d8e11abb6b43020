// The collider tags the game's rules read, by name. Tags are set on the objects that carry the
// colliders (a weapon's damaging parts, a fighter's body parts, the arena's surfaces).
#pragma once

namespace vf::Tags {

inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* blue = "blue";
inline constexpr const char* sol = "sol";
inline constexpr const char* arme = "arme";
inline constexpr const char* red = "red";
inline constexpr const char* pointfaible = "pointfaible";
inline constexpr const char* membre = "membre";
inline constexpr const char* tete = "tete";
inline constexpr const char* rebond = "rebond";
inline constexpr const char* BluePlayer = "BluePlayer";
inline constexpr const char* RedPlayer = "RedPlayer";
inline constexpr const char* son = "son";
inline constexpr const char* home = "home";
inline constexpr const char* Player1 = "Player1";
inline constexpr const char* Player2 = "Player2";
inline constexpr const char* skinB = "skinB";
inline constexpr const char* skinY = "skinY";
inline constexpr const char* mur = "mur";
inline constexpr const char* WeaponRed = "WeaponRed";
inline constexpr const char* WeaponBlue = "WeaponBlue";
inline constexpr const char* efface = "efface";
inline constexpr const char* verrou = "verrou";

} // namespace vf::Tags
