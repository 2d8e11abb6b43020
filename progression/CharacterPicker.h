// One fighter's choice: indices into the catalogue's colours, weapons and faces. A weapon or face
// index of 0 means a random choice, made when a match is set up.
#pragma once

#include <nlohmann/json.hpp>

#include "progression/JsonFields.h"

namespace vf {

struct CharacterPicker {
    int colorIndex = 0;
    int weaponIndex = 0;
    int faceIndex = 0;

    bool operator==(const CharacterPicker&) const = default;

    static void WriteJson(const CharacterPicker& p, nlohmann::ordered_json& json) {
        json["colorIndex"] = p.colorIndex;
        json["weaponIndex"] = p.weaponIndex;
        json["faceIndex"] = p.faceIndex;
    }
    static bool ReadJson(const nlohmann::json& json, CharacterPicker& p) {
        return json.is_object() && JsonFields::ReadInt(json, "colorIndex", p.colorIndex) &&
               JsonFields::ReadInt(json, "weaponIndex", p.weaponIndex) &&
               JsonFields::ReadInt(json, "faceIndex", p.faceIndex);
    }
};

} // namespace vf
