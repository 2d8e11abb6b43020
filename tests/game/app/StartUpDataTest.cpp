// The real program on a copy of the game data with one thing broken: both the game and the
// simulator refuse to start, with a message naming the file and the field, and a non-zero status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "platform/store/TempDirectory.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using e2e::RunGameOnData;

// A copy of the shipped data in <tmp>/data, so messages name files as "data/...".
class StartUpDataTest : public ::testing::Test {
protected:
    // The tmp member is constructed before this body runs, so Data() already names a real place
    // although tmp is declared last. Each test gets a fixture object of its own and with it a
    // fresh copy to damage.
    StartUpDataTest() { fs::copy(VEXFOLD_SOURCE_DATA_DIR, Data(), fs::copy_options::recursive); }

    std::string Data() const { return tmp / "data"; }
    // Binary mode keeps the bytes as they are, so a file that is read, changed and written back
    // differs only where it was meant to. A file that cannot be opened gives empty text and no
    // error here.
    std::string Read(const std::string& relative) const {
        std::ifstream in(fs::path(Data()) / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole content. The temporary stream is closed at the end of the statement, so
    // the file is complete before the program is started on it.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(fs::path(Data()) / relative, std::ios::binary) << text;
    }
    // Replaces the first `from` in the file; the test fails when the file has none.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        // A missing file arrives here as empty text and is reported by the check below as not
        // holding the searched words.
        std::string text = Read(relative);
        size_t at = text.find(from);
        // Without this check a renamed field in the shipped data would leave the file undamaged.
        // The ASSERT returns from this method only: the test is marked as failed but its caller
        // carries on.
        ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
        Write(relative, text.replace(at, from.size(), to));
    }

    test::TempDirectory tmp;
};

// The baseline for the tests below: since the untouched copy starts with status 0, a refusal there
// comes from the damage done. The --data-dir folder is a sibling of the copied data and not the
// data itself.
TEST_F(StartUpDataTest, TheShippedDataStartsBothTheGameAndTheSimulator) {
    std::string errors;
    EXPECT_EQ(RunGameOnData(Data(), "--headless --frames 3 --data-dir " + (tmp / "home"), &errors), 0) << errors;
    EXPECT_EQ(RunGameOnData(Data(), "sim --matches 1 --max-seconds 1", &errors), 0) << errors;
}

TEST_F(StartUpDataTest, ABrokenDataFileStopsTheGameAndTheSimulatorNamingTheFileAndField) {
    struct Case {
        const char* name;
        // Runs later, in the loop, once a fresh copy is in place. Building the table changes no
        // file.
        std::function<void()> breakData;
        std::vector<std::string> messages; // every one must be printed
    };
    // Data/Weapons holds the catalogue records and Weapons the definitions, and the two are
    // numbered in step. Removing the file with order 1 leaves a gap, which is reported at the next
    // one, hammer with order 2. Removing the last file leaves no gap, so the fault only shows when
    // the lists are matched, and the file left without its partner is the one named.
    const Case cases[] = {
        {"combat tuning missing", [&] { fs::remove(fs::path(Data()) / "Fighter/Combat.json"); },
         {"data/Fighter/Combat.json: cannot be read"}},
        {"combat tuning cut short", [&] { Write("Fighter/Combat.json", R"({"defaults": )"); },
         {"data/Fighter/Combat.json: parse error"}},
        {"combat tuning with a misspelt field",
         [&] { Replace("Fighter/Combat.json", "\"pushWeapon\"", "\"pushWepon\""); },
         {"data/Fighter/Combat.json: defaults.pushWepon: unknown field"}},
        {"combat tuning for a weapon that does not exist",
         [&] { Replace("Fighter/Combat.json", "\"hammer\"", "\"hamer\""); },
         {"data/Fighter/Combat.json: weapons.hamer: "}},
        {"rig with two misspelt fields, both reported",
         [&] {
             // Two mistakes in one file show that reading goes on after the first unknown field.
             Replace("Fighter/Rig.json", "\"limbDrag\"", "\"limbDrgg\"");
             // Only the first occurrence is changed, which is why the message names one joint,
             // number 8 counted from 0.
             Replace("Fighter/Rig.json", "\"mirrorForFighterTwo\"", "\"mirorForFighterTwo\"");
         },
         {"data/Fighter/Rig.json: limbDrgg: unknown field",
          "data/Fighter/Rig.json: joints[8].mirorForFighterTwo: unknown field"}},
        {"skeleton missing", [&] { fs::remove(fs::path(Data()) / "Animations/Stickman.json"); },
         {"data/Animations/Stickman.json: cannot be read"}},
        {"problems in several files, all reported",
         [&] {
             // Three different kinds of problem, in three places: a misspelt field, a drawing that
             // is gone and a weapon without its record. One start has to report them all.
             Replace("Fighter/Combat.json", "\"pushWeapon\"", "\"pushWepon\"");
             fs::remove(fs::path(Data()) / "Art/Weapons/sword.json");
             fs::remove(fs::path(Data()) / "Data/Weapons/paper_fan.json");
         },
         {"data/Fighter/Combat.json: defaults.pushWepon: unknown field",
          "data/Data/Weapons/sword.json: icon: the drawing \"Weapons/sword\" does not load",
          "data/Weapons/paper_fan.json: order: weapon 32 has no catalogue record"}},
        {"weapon record missing", [&] { fs::remove(fs::path(Data()) / "Data/Weapons/sword.json"); },
         {"data/Data/Weapons/hammer.json: order: 2 leaves order 1 unused"}},
        {"weapon definition missing", [&] { fs::remove(fs::path(Data()) / "Weapons/sword.json"); },
         {"data/Weapons/hammer.json: order: 2 leaves order 1 unused"}},
        {"last weapon record missing", [&] { fs::remove(fs::path(Data()) / "Data/Weapons/paper_fan.json"); },
         {"data/Weapons/paper_fan.json: order: weapon 32 has no catalogue record"}},
        {"last weapon definition missing", [&] { fs::remove(fs::path(Data()) / "Weapons/paper_fan.json"); },
         {"data/Data/Weapons/paper_fan.json: id: \"paper_fan\" names no weapon"}},
        {"weapon records swapped",
         [&] {
             // After both replacements the orders are still 1 and 2 without a gap, so the
             // numbering alone looks right. Only the comparison with the weapon definitions
             // reveals the swap.
             Replace("Data/Weapons/sword.json", "\"order\": 1", "\"order\": 2");
             Replace("Data/Weapons/hammer.json", "\"order\": 2", "\"order\": 1");
         },
         {"data/Data/Weapons/sword.json: order: puts \"sword\" at catalogue place 2, but data/Weapons/sword.json is "
          "weapon 1"}},
        {"last map record missing", [&] { fs::remove(fs::path(Data()) / "Data/Maps/islands.json"); },
         {"data/Arenas/islands.json: order: arena 23 has no catalogue record"}},
        {"colour folder empty",
         [&] {
             // Removed with its content and created again, so the case is a folder without records
             // and not a missing folder.
             fs::remove_all(fs::path(Data()) / "Data/Colors");
             fs::create_directories(fs::path(Data()) / "Data/Colors");
         },
         {"data/Data/Colors: "}},
        {"weapon icon missing", [&] { fs::remove(fs::path(Data()) / "Art/Weapons/sword.json"); },
         {"data/Data/Weapons/sword.json: icon: "}},
        {"outbound links missing", [&] { fs::remove(fs::path(Data()) / "Data/Links.json"); },
         {"data/Data/Links.json: cannot be read"}},
        {"a privacy page the browser cannot open",
         [&] { Replace("Data/Links.json", "\"https://vexfold.example/privacy\"", "\"vexfold.example/privacy\""); },
         {"data/Data/Links.json: privacyAddress: expected a web address starting with https:// or http://"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the damage of the row before, which would otherwise add its own messages. The
        // removal is needed as well because fs::copy, without an overwrite option, reports an
        // error for files that exist.
        fs::remove_all(Data());
        fs::copy(VEXFOLD_SOURCE_DATA_DIR, Data(), fs::copy_options::recursive);
        c.breakData();
        // The second text is wrapped in std::string so that both elements have the same type, as
        // the braced list requires.
        for (const std::string& args : {"--headless --frames 3 --data-dir " + (tmp / "home"),
                                       std::string("sim --matches 1 --max-seconds 1")}) {
            SCOPED_TRACE(args);
            std::string errors;
            EXPECT_EQ(RunGameOnData(Data(), args, &errors), 1);
            // Further messages may stand beside the expected ones, since each is looked for
            // anywhere in the output.
            for (const std::string& message : c.messages) EXPECT_NE(errors.find(message), std::string::npos) << errors;
        }
    }
}

// The fighters start where the arena's file puts them, in a match and in a practice run.
TEST_F(StartUpDataTest, FightersStartOnTheArenasSpawnPoints) {
    // Catalogue entry 5 is arena 4, the temple.
    Replace("Arenas/temple.json", R"("spawns": [[-8, 0], [8, 0]])", R"("spawns": [[-11, 0.5], [5, 0.25]])");
    // Asks for the state of both fighters at frame 1, while they still stand where they were put.
    // The places written above are uneven and differ from the shipped -8 and 8, so a built-in
    // position or a mirrored one would not match.
    const std::string script = tmp.Write("start.json", R"({"events": [{"frame": 1, "dump": ["Perso", "Perso 2"]}]})");
    // The trailing space in the second mode separates it from the --script option that follows
    // directly.
    for (const char* mode : {"", "--practice "}) {
        SCOPED_TRACE(mode);
        std::string out;
        ASSERT_EQ(e2e::RunGame("--headless --map 5 " + std::string(mode) + "--script " + script + " --data-dir " +
                                   (tmp / "home"),
                               &out, nullptr, Data()),
                  0);
        // The dump is the first line of the output and whatever follows is ignored. Without a
        // newline, find gives npos and substr takes the whole text.
        nlohmann::json line = nlohmann::json::parse(out.substr(0, out.find('\n')));
        // The comparison is exact. It can be, because -11, 0.5, 5 and 0.25 are all held in
        // floating point without rounding.
        EXPECT_EQ(line["objects"]["Perso"]["pos"], nlohmann::json::parse("[-11.0, 0.5]")) << out;
        EXPECT_EQ(line["objects"]["Perso 2"]["pos"], nlohmann::json::parse("[5.0, 0.25]")) << out;
    }
}

} // namespace
} // namespace vf
