// Pictures of the arenas: each arena with its background and props in the fight camera's starting
// view, the two spawn places marked by a fighter-sized box (one PNG per arena, "<index>_<id>.png"),
// and the picker's thumbnails of all arenas on one sheet ("thumbnails.png").
#pragma once

#include <string>

#include "tools/pictures/PictureOptions.h"

namespace vf {

class PictureTaker;

namespace ArenaPictures {

// Both return false with error set when the arenas cannot be read or --only names no arena.
bool SaveArenas(const PictureOptions& options, PictureTaker& taker, std::string& error);
bool SaveThumbnails(PictureTaker& taker, std::string& error);

} // namespace ArenaPictures
} // namespace vf
