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
    // No interstitial after Play: the script's times are those of the menus alone.
    ASSERT_EQ(e2e::RunGame("--headless --seed 5 --no-ads --script " + script.string() + " --data-dir " + data.string(), &out,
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

// The same way through with the keyboard alone and with a gamepad alone (scripts/keyboard_only.json,
// scripts/gamepad_only.json): home, Single, the three pickers, the carousel two arenas on, Play, the
// back key to the pause dialog, health bars off and the stick on the right there, Home, the back
// key to the quit dialog and again to close it.
TEST(MenusRun, EveryStepWorksWithTheKeyboardAloneAndWithAGamepadAlone) {
    for (const char* name : {"keyboard_only", "gamepad_only"}) {
        SCOPED_TRACE(name);
        const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / (std::string(name) + ".json");
        const fs::path data = fs::temp_directory_path() / ("vexfold-" + std::string(name) + std::to_string(::getpid()));
        fs::remove_all(data);
        std::string out, errors;
        ASSERT_EQ(e2e::RunGame("--headless --seed 5 --no-ads --script " + script.string() + " --data-dir " + data.string(), &out,
                               &errors),
                  0)
            << errors;
        fs::remove_all(data);
        const Catalogue& catalogue = **GameData::LoadCatalogue();
        // The fourth face, the third weapon, the third colour, and the arena two entries after
        // the carousel's first.
        const std::string chosen = "SelectMenu Play: Single, fighter 1 colour 2 face 3 weapon " +
                                   std::to_string(IndexOf(catalogue.Weapons, "hammer")) + ",";
        EXPECT_NE(errors.find(chosen), std::string::npos) << errors;
        EXPECT_NE(errors.find("arena entry 24"), std::string::npos);
        for (const char* expected :
             {R"("dump":"fight")", R"("Perso/WeaponHolder/hammer":{"found":true,"active":true)",
              R"("PauseDialog":{"found":true,"active":true)",
              R"("Left Joystick":{"found":true,"active":false)", R"("Right Joystick":{"found":true,"active":true)",
              R"("HomeMenu":{"found":true,"active":true)"})
            EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
        const size_t open = out.find(R"("dump":"quit_open")"), closed = out.find(R"("dump":"quit_closed")");
        ASSERT_NE(open, std::string::npos);
        ASSERT_NE(closed, std::string::npos);
        EXPECT_NE(out.find(R"("QuitDialog":{"found":true,"active":true)", open), std::string::npos);
        EXPECT_NE(out.find(R"("QuitDialog":{"found":true,"active":false)", closed), std::string::npos);
    }
}

// Versus with two gamepads (scripts/versus_two_pads.json): each pad's focus starts in its own
// fighter's panel, so the second pad's first press opens the colour picker of fighter 2.
TEST(MenusRun, InVersusEachGamepadStartsInItsOwnFightersPanel) {
    const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / "versus_two_pads.json";
    const fs::path data = fs::temp_directory_path() / ("vexfold-two-pads-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string out, errors;
    ASSERT_EQ(e2e::RunGame("--headless --seed 5 --script " + script.string() + " --data-dir " + data.string(), &out,
                           &errors),
              0)
        << errors;
    fs::remove_all(data);
    EXPECT_NE(out.find(R"({"dump":"second_pad")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("ColorPickerDialog":{"found":true,"active":true)"), std::string::npos) << out;
    size_t first = errors.find("ColorPickerDialogOpen");
    ASSERT_NE(first, std::string::npos) << errors;
    EXPECT_NE(errors.find("ColorPickerDialogOpen", first + 1), std::string::npos) << "the first pad's too";
}

} // namespace
} // namespace vf
