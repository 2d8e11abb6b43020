// The command-line options that choose a match, declared once for the game and the simulator so
// they mean the same in both: the match kind, the computer's level, and catalogue entries (the
// arena, weapons, faces, colours; 0 is a random pick where the catalogue has one), which are
// checked against the catalogue once it is loaded.
#pragma once

#include <string>

#include "platform/app/CommandLine.h"
#include "progression/GameMode.h"

namespace vf {
struct Catalogue;
}

namespace vf::MatchOptions {

Option Mode(std::string help);
// The computer's level, 1 to 6.
Option Level(std::string name, std::string help);
// A catalogue entry; its range is checked by CheckCatalogue.
Option Entry(std::string name, std::string help);

GameMode ReadMode(const ParsedOptions& given, GameMode fallback);
// Names the first catalogue option given (--map, --weapon, --weapon1, --face2, ...) whose entry the
// catalogue does not have; empty when every one is there.
std::string CheckCatalogue(const ParsedOptions& given, const Catalogue& catalogue);

} // namespace vf::MatchOptions
