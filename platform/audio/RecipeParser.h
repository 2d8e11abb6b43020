// Reads sound recipes from the JSON text of one data file (the format is described in SoundBank.h)
// and checks every field. Each problem is reported as "<file>: <json path>: <what is wrong>"; a
// recipe with any problem is left out, the others are kept. Driven by the SoundBank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace vf {

struct ParsedRecipes {
    std::vector<EffectRecipe> effects;
    std::vector<MusicRecipe> music;
    std::vector<std::string> errors;
};

class RecipeParser {
public:
    // `file` names the source in error messages.
    static ParsedRecipes Parse(std::string_view file, std::string_view jsonText);
};

} // namespace vf
