// Pictures of the arena props at work: each arena that has props, seen whole, at three moments
// ("<index>_<id>_<moment>.png"). A second in, balls standing in for a fighter's limbs drop on the
// mines, crumbling clouds and bounce pads and weapon parts on the breakable blocks; the meteor
// shower is switched on at 4 s. Moment 1 (1.7 s) shows the mines' blasts and the pads' flash,
// moment 2 (6.6 s) the fire statues' breath, the lifts and shuttles on their way, the rain and the
// meteors, moment 3 (32.1 s) the time bomb going off (again: once gone off, it erupts each second).
#pragma once

#include <string>

#include "tools/pictures/PictureOptions.h"

namespace vf {

class PictureTaker;

namespace PropPictures {

// False with error set when the arenas cannot be read or --only names no arena with props.
bool Save(const PictureOptions& options, PictureTaker& taker, std::string& error);

} // namespace PropPictures
} // namespace vf
