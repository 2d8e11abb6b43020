/*
 * Declares the shared match options and turns their values into game terms. Catalogue entries are
 * checked in two steps: parsing only demands a whole number from 0 up, and CheckCatalogue compares
 * it with the real counts once the catalogue is there.
 */
#include "app/MatchOptions.h"

#include <limits>
#include <vector>

#include "progression/Catalogue.h"

namespace vf::MatchOptions {

Option Mode(std::string help) { return Option::Choice("mode", {"single", "versus"}, std::move(help)); }

Option Level(std::string name, std::string help) { return Option::Whole(std::move(name), "L", 1, 6, std::move(help)); }

Option Entry(std::string name, std::string help) {
    return Option::Whole(std::move(name), "N", 0, std::numeric_limits<int>::max(), std::move(help));
}

// The fallback applies only when the option is absent. Survival is understood here although Mode
// does not offer it, and other text counts as single.
GameMode ReadMode(const ParsedOptions& given, GameMode fallback) {
    if (!given.Has("mode")) return fallback;
    const std::string mode = given.Text("mode");
    if (mode == "survival") return GameMode::Survival;
    return mode == "versus" ? GameMode::Versus : GameMode::Single;
}

std::string CheckCatalogue(const ParsedOptions& given, const Catalogue& catalogue) {
    struct Indexed {
        const char* option;
        size_t count;
    };
    // The order matters when several entries are wrong: only the first in this list is reported.
    const std::vector<Indexed> indexed = {
        {"map", catalogue.Maps.size()},       {"weapon", catalogue.Weapons.size()},
        {"weapon1", catalogue.Weapons.size()}, {"weapon2", catalogue.Weapons.size()},
        {"face", catalogue.Faces.size()},     {"face2", catalogue.Faces.size()},
        {"color", catalogue.Colors.size()},   {"color2", catalogue.Colors.size()},
    };
    for (const Indexed& i : indexed)
        if (std::string error = CommandLine::IndexError(given, i.option, i.count, "the catalogue"); !error.empty())
            return error;
    return "";
}

} // namespace vf::MatchOptions
