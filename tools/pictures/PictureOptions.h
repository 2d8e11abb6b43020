// The command line of vexfold-pictures: which pictures to render, where to write them, and the
// view and pose adjustments used when looking at one arena or weapon closely.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

enum class PictureSet { Arenas, Thumbnails, Weapons, Skills, Props };

struct PictureOptions {
    PictureSet set = PictureSet::Arenas;
    std::string out;                // folder the PNGs go to, created when missing
    std::string only;               // arenas, props: one arena id, empty for all
    std::optional<float> zoom;      // arenas, props, weapons: half the view's height in world units
    std::optional<Vector2> camera;  // arenas, props: where the view is centred
    Vector2 pose;                   // weapons: the stick both fighters hold while posing
    bool angles = false;            // weapons: print the hand, weapon and hinge angles
    bool help = false;

    // Parses the arguments after the program name. On a mistake returns nothing and sets error to
    // a message naming the option and the value.
    static std::optional<PictureOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace vf
