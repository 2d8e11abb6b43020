// Builds the fight screen's interface: the two health bars with the fighters' labels, the result
// texts, the ready beat (an announcer figure with "READY?" and "FIGHT!"), the pause button and the
// slow motion with its dark overlay.
#pragma once

namespace vf {

class GameBegin;

namespace FightHud {
// Fills the controller's bar holders, result texts and ready animation.
void Build(GameBegin* match);
} // namespace FightHud

} // namespace vf
