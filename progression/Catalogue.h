// Everything the player can pick, read from the five record folders of the game data
// (data/Data/Weapons, Faces, Colors, Maps, SurvivalMaps), each in the order of its records' "order"
// fields. Read and checked once at start-up; GameData takes a copy.
//
// Record format (one JSON object per file, the file named by its id, e.g. Faces/grin.json):
//   every record   "order" integer (place in the list, from 0 without gaps), "id" string equal to
//                  the file name
//   weapons, maps  "name", "icon" (drawing name, e.g. "Weapons/sword"), "lockAtStart" true/false,
//                  "playerPrefKey" (store key of its lock, unique in the catalogue),
//                  optional "price" (whole number >= 0, default 100) and "lockType"
//                  ("Coin" or "Video", default "Coin")
//   faces          as weapons, plus "faceSprite" (drawing on the head) and optional "fullHead"
//                  (default false)
//   colours        optional "icon", "body" (default "#ffffff") and "outline" (default "#000000"),
//                  colours as "#rrggbb" or "#rrggbbaa"
// Any other field is an error, so a misspelt optional field cannot silently keep its default. Every
// folder must hold records. The drawings the records name are listed (Drawings) for start-up to
// check once the arenas have provided their thumbnails; one that does not load is null here.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "progression/ColorData.h"
#include "progression/FaceData.h"
#include "progression/MapData.h"
#include "progression/WeaponData.h"

namespace vf {

struct Catalogue {
    static constexpr const char* kWeaponsFolder = "Data/Weapons";
    static constexpr const char* kFacesFolder = "Data/Faces";
    static constexpr const char* kColorsFolder = "Data/Colors";
    static constexpr const char* kMapsFolder = "Data/Maps";
    static constexpr const char* kSurvivalMapsFolder = "Data/SurvivalMaps";

    std::vector<WeaponData> Weapons;
    std::vector<FaceData> Faces;
    std::vector<ColorData> Colors;
    std::vector<MapData> Maps;
    std::vector<MapData> SurvivalMaps;

    // A drawing named by a record's field ("icon", "faceSprite").
    struct NamedDrawing {
        std::string file;
        std::string field;
        std::string name;
    };
    std::vector<NamedDrawing> Drawings;

    // Reads the folders from the data root; the error names the file and field of every problem.
    static Result<Catalogue> Read();
};

} // namespace vf
