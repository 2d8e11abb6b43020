/*
 * Checks how typed values travel between the SaveGameData accessors and the PlayerPrefs store
 * beneath them. Values are written through one side and read through the other, which pins both
 * the stored form and the defaults used when a key is absent or its text does not parse. The
 * bracket tests also compare object identity, to tell a freshly parsed object from the shared
 * default. The last test swaps in a store backed by a file and opens it twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/Log.h"
#include "progression/MFloat.h"
#include "progression/MString.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

class SavedValuesTest : public GameTest {};

TEST_F(SavedValuesTest, FreshInstallReadsDefaultsWithoutWritingThem) {
    EXPECT_TRUE(SaveGameData::Sound().Value());
    EXPECT_TRUE(SaveGameData::IsJoyStickLeft().Value());
    EXPECT_TRUE(SaveGameData::IsShowHealthBar().Value());
    EXPECT_TRUE(SaveGameData::Outline().Value());
    EXPECT_EQ(SaveGameData::Coin().Value(), 0);
    EXPECT_EQ(SaveGameData::DayID().Value(), -1);
    EXPECT_FALSE(SaveGameData::TournamentSecondChanged().Value());
    // Reading a default must leave its key absent, so a stored value can still be told from one
    // that was never set.
    for (const char* key : {PrefKey::SOUND, PrefKey::JOY_STICK_LEFT, PrefKey::SHOW_HELATH_BAR, PrefKey::OUTLINE,
                            PrefKey::COIN, PrefKey::DayID})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(SavedValuesTest, EveryWriteRaisesTheChangeEventEvenWithTheSameValue) {
    std::vector<int> seen;
    int id = SaveGameData::Coin().OnValueChange.Subscribe([&](int v) { seen.push_back(v); });
    SaveGameData::Coin().SetValue(50);
    SaveGameData::Coin().SetValue(50);
    // The handler captures the local vector by reference, so it has to be removed before the test
    // ends; the write of 60 shows that it no longer fires.
    SaveGameData::Coin().OnValueChange.Unsubscribe(id);
    SaveGameData::Coin().SetValue(60);
    EXPECT_EQ(seen, (std::vector<int>{50, 50}));
}

TEST_F(SavedValuesTest, BooleansAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    SaveGameData::Outline().SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("OUTLINE", -5), 0);
    SaveGameData::Outline().SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("OUTLINE"), 1);
    // Writes past the boolean wrapper to plant an integer that its own setter would not store.
    PlayerPrefs::SetInt("OUTLINE", 2);
    EXPECT_FALSE(SaveGameData::Outline().Value()) << "any integer other than 1 reads as false";
}

TEST_F(SavedValuesTest, FloatAndStringKindsRoundTrip) {
    MFloat f("F", 1.5f);
    MString s("S", "none");
    EXPECT_FLOAT_EQ(f.Value(), 1.5f);
    EXPECT_EQ(s.Value(), "none");
    f.SetValue(-2.25f);
    // Quotes and a semicolon would expose a store that pasted the value unescaped into a
    // statement.
    s.SetValue("a \"quoted\"; value");
    EXPECT_FLOAT_EQ(f.Value(), -2.25f);
    EXPECT_EQ(s.Value(), "a \"quoted\"; value");
}

TournamentCharacterList SampleBracket() {
    TournamentCharacterList list;
    TournamentCharacter player;
    player.Index = 0;
    player.AiLevel = 1;
    player.picker = {3, 5, 7};
    // One win followed by one loss gives the results [true,false] in the expected JSON, while the
    // rival's list stays empty.
    player.Win();
    player.Lose();
    TournamentCharacter rival;
    rival.Index = 1;
    rival.AiLevel = 2;
    rival.picker = {0, 12, 4};
    list.characters = {player, rival};
    return list;
}

TEST_F(SavedValuesTest, BracketIsStoredAsCompactJsonInMemberOrder) {
    LogCapture log;
    SaveGameData::tournamentCharacterList().SetValue(std::make_shared<TournamentCharacterList>(SampleBracket()));
    // The text fixes key spelling, member order and the lack of spaces, because a bracket already
    // saved on a device must stay readable; renaming matchResutls would break that.
    const std::string expected =
        "{\"characters\":[{\"Index\":0,\"AiLevel\":1,\"picker\":{\"colorIndex\":3,\"weaponIndex\":5,\"faceIndex\":7},"
        "\"matchResutls\":[true,false]},{\"Index\":1,\"AiLevel\":2,\"picker\":{\"colorIndex\":0,\"weaponIndex\":12,"
        "\"faceIndex\":4},\"matchResutls\":[]}]}";
    EXPECT_EQ(PlayerPrefs::GetString("TOURNAMENT_CHARACTER_LIST"), expected);
    EXPECT_TRUE(log.Contains("MClass<T> SetSaveValue  type TournamentCharacterList json: " + expected));

    auto first = SaveGameData::tournamentCharacterList().Value();
    auto second = SaveGameData::tournamentCharacterList().Value();
    EXPECT_NE(first.get(), second.get()) << "each read parses a fresh object";
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(*first, SampleBracket());
    EXPECT_TRUE(log.Contains("MClass<T> GetSaveValue  type TournamentCharacterList json: " + expected));
}

TEST_F(SavedValuesTest, AbsentBracketReadsAsTheOneSharedDefault) {
    auto a = SaveGameData::tournamentCharacterList().Value();
    auto b = SaveGameData::tournamentCharacterList().Value();
    EXPECT_EQ(a.get(), b.get());
    EXPECT_TRUE(a->characters.empty());
}

TEST_F(SavedValuesTest, UnparsableBracketTextReadsAsAbsent) {
    auto defaultList = SaveGameData::tournamentCharacterList().DefaultValue();
    // Covers broken syntax, an array in place of the object, and members of the wrong type: a
    // number such as 1 in matchResutls is refused, not taken as true. Comparing pointers proves
    // the shared default came back, not merely an equal list.
    for (const char* text : {"{not json", "[1,2]", "{\"characters\":[{\"Index\":\"zero\"}]}",
                             "{\"characters\":[{\"matchResutls\":[1]}]}", ""}) {
        PlayerPrefs::SetString("TOURNAMENT_CHARACTER_LIST", text);
        EXPECT_EQ(SaveGameData::tournamentCharacterList().Value().get(), defaultList.get()) << text;
    }
}

TEST_F(SavedValuesTest, ValuesSurviveARestartWithARealDatabaseFile) {
    auto dir = std::filesystem::temp_directory_path() / ("vexfold-saved-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The folder was just removed and is not created again here, so the round trip also relies on
    // Open making it.
    std::string path = (dir / "settings.db").string();
    PlayerPrefs::Install(SettingsStore::Open(path));
    SaveGameData::Coin().SetValue(250);
    SaveGameData::Outline().SetValue(false);
    PlayerPrefs::Uninstall(); // the game ends

    // Only the path links the two stores, so the values read below have to come from the file.
    PlayerPrefs::Install(SettingsStore::Open(path));
    EXPECT_EQ(SaveGameData::Coin().Value(), 250);
    EXPECT_FALSE(SaveGameData::Outline().Value());
    EXPECT_EQ(PlayerPrefs::GetInt("OUTLINE", -1), 0);
    // The store is taken out before its folder is deleted.
    PlayerPrefs::Uninstall();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vf
