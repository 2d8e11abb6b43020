/*
 * Loads the catalogue once per thread and copies its lists into the public vectors, which the game
 * addresses by position. InitAwake and SortFaces both finish with GetGokuTocDai, because filling
 * or reordering Faces can move the special face and leave Constants::GOKU_TOCDAI_INDEX stale.
 * SortFaces reorders only this object's copy; the shared catalogue stays const.
 */
#include "progression/GameData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "progression/Constants.h"
#include "progression/IFaceComparer.h"

namespace vf {

Result<std::shared_ptr<const Catalogue>> GameData::LoadCatalogue() {
    thread_local std::shared_ptr<const Catalogue> loaded;
    if (loaded) return loaded;
    Result<Catalogue> read = Catalogue::Read();
    if (!read) return Fail(read.Error());
    loaded = std::make_shared<const Catalogue>(std::move(*read));
    return loaded;
}

void GameData::InitAwake() {
    Log::Info("GAME DATA LOAD:");
    Result<std::shared_ptr<const Catalogue>> catalogue = LoadCatalogue();
    // On failure the lists stay as they are and GOKU_TOCDAI_INDEX is not touched.
    if (!catalogue) {
        Log::Error(catalogue.Error());
        return;
    }
    const Catalogue& data = **catalogue;
    Weapons = data.Weapons;
    Log::Info("___WEAPONS: " + std::to_string(Weapons.size()));
    Faces = data.Faces;
    Log::Info("___FACES: " + std::to_string(Faces.size()));
    Colors = data.Colors;
    Log::Info("___COLORS: " + std::to_string(Colors.size()));
    Maps = data.Maps;
    Log::Info("___MAPS: " + std::to_string(Maps.size()));
    SurvivalMaps = data.SurvivalMaps;
    Log::Info("___SURVIALMAPS: " + std::to_string(SurvivalMaps.size()));
    GetGokuTocDai();
}

void GameData::SortFaces() {
    IFaceComparer comparer;
    std::sort(Faces.begin(), Faces.end(),
              [&](const FaceData& x, const FaceData& y) { return comparer.Compare(x, y) < 0; });
    GetGokuTocDai();
}

void GameData::GetGokuTocDai() {
    auto special = std::find_if(Faces.begin(), Faces.end(),
                                [&](const FaceData& face) { return face.assetName == gokuFaceData; });
    // The index is the distance from begin(), so a match in the third record gives 2.
    if (special != Faces.end()) Constants::GOKU_TOCDAI_INDEX = static_cast<int>(special - Faces.begin());
}

} // namespace vf
