/*
 * Reads the command line in one pass from left to right and holds the help text. A word without
 * leading dashes picks the picture set, --help and --angles stand alone, and any other option
 * takes the argument after it as its value. The first mistake ends the pass with a message in
 * error. What must be present, a set and --out, is checked only after the loop, so arguments may
 * come in any order. An option the chosen set does not use is accepted all the same.
 */
#include "tools/pictures/PictureOptions.h"

#include <cstdlib>

namespace vf {
namespace {

// strtof stops at the first character it cannot use, so the whole text is a number only if end
// reached its last character: "4" passes, "4x" fails. out may be overwritten even when this
// returns false.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// "x,y" with both parts numbers.
bool ParsePoint(const std::string& text, Vector2& out) {
    // Splits at the first comma, so "0,4" gives 0 and 4, while "5," fails on its empty second
    // part.
    size_t comma = text.find(',');
    return comma != std::string::npos && ParseFloat(text.substr(0, comma), out.x) &&
           ParseFloat(text.substr(comma + 1), out.y);
}

} // namespace

// The defaults quoted here are plain text. Those for props repeat kViewHalfHeight and kViewCentre
// in PropPictures.cpp and must change with them.
std::string PictureOptions::Usage() {
    return "Usage: vexfold-pictures arenas|thumbnails|weapons|skills|props --out DIR [options]\n\n"
           "  arenas       every arena in the fight camera's starting view, spawn places boxed\n"
           "  thumbnails   the arena thumbnails on one sheet, as the arena picker shows them\n"
           "  weapons      both fighters holding each weapon, with its catalogue icon\n"
           "  skills       frames of every skill: sword, hammer, fan, magnifier, guns, blades, lunge weapons\n"
           "  props        each arena with props, whole, at three moments of the props at work\n\n"
           "  --out DIR      folder the PNG files go to (created when missing)\n"
           "  --only ID      arenas, props: only the arena with this id (e.g. dojo)\n"
           "  --zoom Z       arenas, props, weapons: half the view's height in world units (default 11.7, 15, 4)\n"
           "  --camera X,Y   arenas, props: centre of the view (default 0,4 and 0,6)\n"
           "  --pose X,Y     weapons: stick direction both fighters hold while posing (default none)\n"
           "  --angles       weapons: print each fighter's hand, weapon and hinge angles\n";
}

std::optional<PictureOptions> PictureOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PictureOptions o;
    bool haveSet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns before the checks at the end, so help needs neither a set nor --out. A mistake
        // earlier on the line is still reported first.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        if (a == "--angles") {
            o.angles = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            if (haveSet) {
                error = "only one picture set per run, got '" + a + "' after another";
                return std::nullopt;
            }
            if (a == "arenas") o.set = PictureSet::Arenas;
            else if (a == "thumbnails") o.set = PictureSet::Thumbnails;
            else if (a == "weapons") o.set = PictureSet::Weapons;
            else if (a == "skills") o.set = PictureSet::Skills;
            else if (a == "props") o.set = PictureSet::Props;
            else {
                error = "unknown picture set '" + a + "': use arenas, thumbnails, weapons, skills or props";
                return std::nullopt;
            }
            haveSet = true;
            continue;
        }
        // Tested before the name is looked at, so an unknown option in last place is reported as
        // lacking a value.
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        // Steps over the value, so it is never read as an option itself and may start with a
        // minus, as in --pose -1,0.
        const std::string& v = args[++i];
        if (a == "--out") {
            o.out = v;
        } else if (a == "--only") {
            o.only = v;
        } else if (a == "--zoom") {
            float zoom = 0;
            // Written as !(zoom > 0) because it also turns away NaN, which zoom <= 0 would let
            // through.
            if (!ParseFloat(v, zoom) || !(zoom > 0)) {
                error = "--zoom needs a number above 0, got '" + v + "'";
                return std::nullopt;
            }
            o.zoom = zoom;
        } else if (a == "--camera" || a == "--pose") {
            Vector2 point;
            if (!ParsePoint(v, point)) {
                error = a + " needs two numbers as X,Y, got '" + v + "'";
                return std::nullopt;
            }
            if (a == "--camera") o.camera = point;
            else o.pose = point;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // set starts out as Arenas, so only haveSet can tell a named set from the default.
    if (!haveSet) {
        error = "name the pictures to render: arenas, thumbnails, weapons or skills";
        return std::nullopt;
    }
    if (o.out.empty()) {
        error = "--out DIR is missing: name the folder the pictures go to";
        return std::nullopt;
    }
    return o;
}

} // namespace vf
