/*
 * Starts the real program with good and bad options and checks the exit status and the text it
 * prints. The limits of the catalogue options are not written down here but counted from the
 * record files in the source data, so the tests follow the lists as they grow: the count itself is
 * the first number refused and the count less one the last accepted. The fixture gives each test a
 * folder of its own for --data-dir.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

using e2e::RunGame;

// The number of entries of a catalogue list: one record file each.
int Entries(const char* folder) {
    // Looks at the folder itself and not at folders inside it. A folder that does not exist makes
    // the iterator throw, so a wrong name cannot pass as an empty list.
    int n = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VEXFOLD_SOURCE_DATA_DIR) / "Data" / folder))
        if (entry.path().extension() == ".json") ++n;
    return n;
}

// "--weapon 33 is not in the catalogue (0 to 32)" for a list of 33 entries.
std::string PastTheEnd(const std::string& option, int entries) {
    return option + " " + std::to_string(entries) + " is not in the catalogue (0 to " + std::to_string(entries - 1) + ")";
}

// The folder name joins the process id and the test name, so tests running at the same time do not
// share one.
class VexfoldGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexfold-options-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a folder left by an earlier run could carry the same
        // name.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Begins with a space so that it can be added straight to the end of an argument text.
    std::string DataDir() const { return " --data-dir " + dir.string(); }
    fs::path dir;
};

TEST_F(VexfoldGameTest, OptionMistakesAreNamedAndEndWithStatusTwo) {
    const int weapons = Entries("Weapons"), faces = Entries("Faces"), colors = Entries("Colors"), maps = Entries("Maps");
    struct Case {
        std::string args;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             // Values that passed before: a run that never ends, a seed that wraps around.
             {"--headless --fps nan", "--fps needs a number from 1 to 1000, got 'nan'"},
             {"--headless --seconds nan", "--seconds needs a number above 0, got 'nan'"},
             {"--headless --seconds inf", "--seconds needs a number above 0, got 'inf'"},
             {"--headless --seed -1", "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
             // Practice choices that were silently ignored without --practice.
             {"--headless --weapon 3", "--weapon 3 needs --practice"},
             {"--headless --face 2", "--face 2 needs --practice"},
             {"--headless --color 1", "--color 1 needs --practice"},
             {"--headless --weapon2 1", "--weapon2 1 needs --practice"},
             {"--headless --face2 1", "--face2 1 needs --practice"},
             {"--headless --color2 1", "--color2 1 needs --practice"},
             {"--headless --level 7", "--level needs a whole number from 1 to 6, got '7'"},
             {"--headless --mode brawl", "--mode needs single or versus, got 'brawl'"},
             {"--headless --bogus", "unknown option --bogus"},
             {"--headless --frames", "--frames needs a value (--frames N)"},
             {"--headless --seed 1 --seed 2", "--seed is given twice"},
             // Checked against the catalogue once it is loaded.
             {"--headless --practice --weapon " + std::to_string(weapons), PastTheEnd("--weapon", weapons)},
             {"--headless --practice --face2 " + std::to_string(faces), PastTheEnd("--face2", faces)},
             {"--headless --practice --color " + std::to_string(colors), PastTheEnd("--color", colors)},
             {"--headless --map " + std::to_string(maps), PastTheEnd("--map", maps)},
         }) {
        SCOPED_TRACE(c.args);
        std::string errors;
        // The folder option comes last, so the row ending in "--frames" really runs "--frames
        // --data-dir ...". The expected error shows that the next option is not swallowed as the
        // missing value.
        EXPECT_EQ(RunGame(c.args + DataDir(), nullptr, &errors), 2);
        // The hint must follow straight after the message, so each row has to give its error in
        // full to the end.
        EXPECT_NE(errors.find("vexfold: " + c.error + "\nTry 'vexfold --help'."), std::string::npos) << errors;
    }
    // An empty folder name used to mean the home folder.
    std::string errors;
    // Given without DataDir(), which would name the option a second time and bring a different
    // error.
    EXPECT_EQ(RunGame("--headless --frames 1 --data-dir ''", nullptr, &errors), 2);
    EXPECT_NE(errors.find("--data-dir cannot be empty"), std::string::npos) << errors;
}

TEST_F(VexfoldGameTest, TheLastEntryOfEachCatalogueListIsAccepted) {
    // Numbering starts at 0, so a list of 33 entries ends at 32.
    auto last = [](const char* folder) { return std::to_string(Entries(folder) - 1); };
    // Lists are tried at their upper end for fighter 1 and, for weapon and face, at 0 for fighter
    // 2.
    EXPECT_EQ(RunGame("--headless --frames 3 --practice --map " + last("Maps") + " --weapon " + last("Weapons") +
                      " --face " + last("Faces") + " --color " + last("Colors") + " --weapon2 0 --face2 0" + DataDir()),
              0);
    EXPECT_EQ(RunGame("--headless --frames 3 --map 0 --mode versus" + DataDir()), 0);
}

TEST_F(VexfoldGameTest, HelpListsTheGameOptionsAndTheCommands) {
    std::string help;
    EXPECT_EQ(RunGame("--help", &help), 0);
    // A phrase such as "with --practice: fighter 1's weapon" is looked for whole, so the help must
    // keep it on one line.
    for (const char* text : {"--headless", "--map N", "--weapon N", "with --practice: fighter 1's weapon", "Commands", "sim "})
        EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
    std::string version;
    EXPECT_EQ(RunGame("--version", &version), 0);
    // rfind with position 0 can only match at the very start, so this asks whether the text begins
    // with the program's name.
    EXPECT_EQ(version.rfind("vexfold ", 0), 0u) << version;
}

} // namespace
} // namespace vf
