// Pictures of the weapons: both fighters holding the same weapon face to face at a close zoom,
// with the weapon's catalogue icon in the corner; one PNG per weapon, "<index>_<id>.png".
#pragma once

#include <string>

#include "tools/pictures/PictureOptions.h"

namespace vf {

class PictureTaker;

namespace WeaponPictures {

// Returns false with error set when the rig or the weapons cannot be read.
bool Save(const PictureOptions& options, PictureTaker& taker, std::string& error);

} // namespace WeaponPictures
} // namespace vf
