// One fighter's choice: indices into the catalogue's colours, weapons and faces. A weapon or face
// index of 0 means a random choice, made when a match is set up.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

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
    // A missing member keeps its default; a member of the wrong type makes the record unreadable.
    static bool ReadJson(const nlohmann::json& json, CharacterPicker& p) {
        JsonReader r(json, "saved fighter choice");
        p.colorIndex = r.IntOr("colorIndex", p.colorIndex);
        p.weaponIndex = r.IntOr("weaponIndex", p.weaponIndex);
        p.faceIndex = r.IntOr("faceIndex", p.faceIndex);
        return r.Ok();
    }
};

} // namespace vf
