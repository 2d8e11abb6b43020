// The real program driven through its menus by an input script (scripts/pick_a_fighter_and_play.json):
// home, Single, fighter 1's face, weapon and colour chosen in the three pickers by tapping, Play;
// the fight then starts with those choices.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "RunGame.h"
#include "progression/GameData.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& id) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].assetName == id) return static_cast<int>(i);
    return -1;
}

TEST(MenusRun, AFighterChosenInThePickersWalksIntoTheFight) {
    const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / "pick_a_fighter_and_play.json";
    const fs::path data = fs::temp_directory_path() / ("vexfold-menus-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string out, errors;
    ASSERT_EQ(e2e::RunGame("--headless --seed 5 --script " + script.string() + " --data-dir " + data.string(), &out,
                           &errors),
              0)
        << errors;
    fs::remove_all(data);

    const Catalogue& catalogue = **GameData::LoadCatalogue();
    const int colour = IndexOf(catalogue.Colors, "lime"), face = IndexOf(catalogue.Faces, "shades"),
              weapon = IndexOf(catalogue.Weapons, "katana");
    // The session the fight is set up from, as Play left it.
    const std::string chosen = "SelectMenu Play: Single, fighter 1 colour " + std::to_string(colour) + " face " +
                               std::to_string(face) + " weapon " + std::to_string(weapon) + ",";
    EXPECT_NE(errors.find(chosen), std::string::npos) << errors;
    EXPECT_NE(errors.find("Init Game: Single"), std::string::npos);
    // The fight holds the katana in fighter 1's hand.
    EXPECT_NE(out.find("\"scene\":3"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Perso/WeaponHolder/katana\":{\"found\":true,\"active\":true"), std::string::npos) << out;
    EXPECT_EQ(errors.find("Script: tap on"), std::string::npos) << "every tap found its button\n" << errors;
}

} // namespace
} // namespace vf
