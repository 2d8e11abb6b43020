// The catalogue as the game addresses it, by list index: Weapons[0] and Faces[0] are the random
// choices, Maps[0] the random arena and Maps[k] arena k-1, SurvivalMaps the Survival picker,
// Colors[i] colour choice i, Faces[Constants::GOKU_TOCDAI_INDEX] the special face. Created with
// the services; InitAwake takes the catalogue checked at start-up (LoadCatalogue).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "progression/Catalogue.h"
#include "progression/Singleton.h"

namespace vf {

class GameData final : public Singleton<GameData> {
public:
    std::vector<MapData> Maps;
    std::vector<MapData> SurvivalMaps;
    std::vector<WeaponData> Weapons;
    std::vector<FaceData> Faces;
    std::vector<ColorData> Colors;
    // The asset name of the special face (the one crowned wherever it is drawn).
    std::string gokuFaceData = "champion";

    // The catalogue of this game thread, read and checked on the first call; start-up calls it
    // before any scene so a broken record stops the game with its message. A failure is not
    // kept: the next call reads again.
    static Result<std::shared_ptr<const Catalogue>> LoadCatalogue();

    void InitAwake() override;

    // Open faces first, then closed ones, each by asset name; then finds the special face again.
    // Face indices held elsewhere (pickers) keep their numbers.
    void SortFaces();
    // Sets GOKU_TOCDAI_INDEX to the special face's position; unchanged when it is not in Faces.
    void GetGokuTocDai();
};

} // namespace vf
