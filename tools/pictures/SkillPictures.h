// Frames of skills at work, fighter 1 against fighter 2 at a close zoom: a sword thrust, a hammer
// swing, the paper fan's cue and gust, the magnifier's cue and growth, each gun and launcher
// aimed, firing and at its special, and each blade and lunge weapon ready, released and at work;
// one PNG per frame, named after the skill, the frame's number and what it shows
// ("sword_3_thrust.png", "katana_2_step30.png").
#pragma once

#include <string>

namespace vf {

class PictureTaker;

namespace SkillPictures {

// Returns false with error set when the rig or the weapons cannot be read or a skill's weapon is
// missing from the catalogue.
bool Save(PictureTaker& taker, std::string& error);

} // namespace SkillPictures
} // namespace vf
