// A practice fight run by the real program: the weapons' skills work there from the start, as
// they do in a match once the ready beat is over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/app/RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using e2e::RunGame;

TEST(PracticeRun, TheChosenWeaponsSkillFiresOnARelease) {
    fs::path dir = fs::temp_directory_path() / ("vexfold-practice-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The pistol (catalogue entry 21) held on the stick, let go, and its fan of big bullets seen.
    std::ofstream(dir / "s.json") << R"([
        {"t": 0.1, "stick": "left", "x": 0.25, "y": 0.03},
        {"t": 2.6, "stick": "left", "x": 0, "y": 0},
        {"t": 2.7, "dump": ["Perso/pistol shots/BigBullet"], "label": "fan"},
        {"t": 2.8, "quit": true}])";
    std::string out, errors;
    ASSERT_EQ(RunGame("--headless --practice --map 5 --weapon 21 --weapon2 1 --script " + (dir / "s.json").string() +
                          " --data-dir " + dir.string(),
                      &out, &errors),
              0)
        << errors;
    EXPECT_NE(out.find(R"("Perso/pistol shots/BigBullet":{"found":true,"active":true)"), std::string::npos) << out;
    fs::remove_all(dir);
}

} // namespace
} // namespace vf
