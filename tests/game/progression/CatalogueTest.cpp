/*
 * Checks the catalogue of weapons, faces, colours and arenas from its data files to the choices
 * made from it. The first fixture works on a GameData component, which loads the shipped records
 * as it is made; tests then either inspect those or replace the lists with small ones. The second
 * writes a tiny catalogue to a temporary folder, spoils records and compares the exact error text.
 * Lock state lives in PlayerPrefs, the special face's place in Constants and the data root in
 * DataFolder. The last two are static, so the fixtures put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempDirectory.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/IFaceComparer.h"

namespace vf {
namespace {

// One name serves as id, asset name and display name, and the store key is "FACE_" plus that name,
// so a test can open Face("zed", true) by writing FACE_zed.
FaceData Face(const std::string& assetName, bool lockAtStart) {
    FaceData face;
    face.ID = face.assetName = assetName;
    face.Name = assetName;
    face.LockAtStart = lockAtStart;
    face.PlayerPrefKey = "FACE_" + assetName;
    return face;
}

std::vector<std::string> AssetNames(const std::vector<FaceData>& faces) {
    std::vector<std::string> names;
    for (const FaceData& face : faces) names.push_back(face.assetName);
    return names;
}

class CatalogueTest : public GameTest {
protected:
    // The index is static and loading or sorting a catalogue can move it, so it is set to the same
    // value before and after each test of this fixture.
    CatalogueTest() { Constants::GOKU_TOCDAI_INDEX = 41; }
    ~CatalogueTest() override { Constants::GOKU_TOCDAI_INDEX = 41; }

    // The shipped catalogue is loaded by the time this returns, so tests that want their own lists
    // assign them afterwards.
    GameData* MakeGameData() { return GameObject::Create("GameData")->AddComponent<GameData>(); }
};

TEST_F(CatalogueTest, LockStateComesFromLockAtStartAndTheStoredValue) {
    struct Case {
        bool lockAtStart;
        std::optional<int> stored;
        bool locked;
    };
    // With LockAtStart false, an empty store or a stored 0 leaves the item open. With it true,
    // those same two leave it closed, and 1 or 2 opens it, so the stored value need not be exactly
    // 1.
    for (Case c : {Case{false, std::nullopt, false}, Case{false, 0, false}, Case{true, std::nullopt, true},
                   Case{true, 0, true}, Case{true, 1, false}, Case{true, 2, false}}) {
        // The cases share a key, and "nothing stored" is itself a case, so what the previous one
        // wrote has to go first.
        PlayerPrefs::DeleteKey("WEAPON_axe");
        WeaponData weapon;
        weapon.LockAtStart = c.lockAtStart;
        weapon.PlayerPrefKey = "WEAPON_axe";
        if (c.stored) PlayerPrefs::SetInt("WEAPON_axe", *c.stored);
        EXPECT_EQ(weapon.IsLocked(), c.locked)
            << "lockAtStart " << c.lockAtStart << ", stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
}

// A settings database on disk is used here, so that the second half can close it and read the same
// file back as a new run would.
TEST_F(CatalogueTest, UnLockStoresOneAndIsReadAgainAfterARestart) {
    test::TempDirectory tmp;
    const std::string db = tmp / "settings.db";
    PlayerPrefs::Install(SettingsStore::Open(db));
    MapData map;
    map.LockAtStart = true;
    map.Price = 250;
    map.lockType = LockItem::LockType::Video;
    map.PlayerPrefKey = "MAP_dojo";
    ASSERT_TRUE(map.IsLocked());
    map.UnLock();
    // The default of -1 tells a missing key from a stored 0, so this proves that UnLock wrote the
    // value.
    EXPECT_EQ(PlayerPrefs::GetInt("MAP_dojo", -1), LockItem::UN_LOCKED);
    EXPECT_FALSE(map.IsLocked());

    // Once the first store is gone, the answer below can come from the file alone. The map object
    // is the same one, so it must not be remembering the answer either.
    PlayerPrefs::Uninstall(); // the game ends
    PlayerPrefs::Install(SettingsStore::Open(db));
    EXPECT_FALSE(map.IsLocked()) << "the opened arena stays open in the next run";
    PlayerPrefs::SetInt("MAP_dojo", LockItem::LOCKED);
    EXPECT_TRUE(map.IsLocked()) << "nothing is cached: the store decides at every question";
}

// Lock state is compared before the name: A would come first by name, but it is closed and so goes
// after B and C.
TEST_F(CatalogueTest, SortPutsOpenFacesFirstThenClosedEachByAssetName) {
    GameData* data = MakeGameData();
    data->Faces = {Face("B", false), Face("A", true), Face("C", false)};
    data->SortFaces();
    EXPECT_EQ(AssetNames(data->Faces), (std::vector<std::string>{"B", "C", "A"}));

    // Opened in the store counts as open; names compare byte by byte, capitals first.
    data->Faces = {Face("zed", true), Face("bee", false), Face("Zulu", false), Face("ant", true), Face("Apple", true)};
    // This opens zed although it is locked at start, so the open group is Zulu, bee, zed and the
    // closed one Apple, ant. Capitals have lower byte values than small letters, which puts Zulu
    // before bee.
    PlayerPrefs::SetInt("FACE_zed", LockItem::UN_LOCKED);
    data->SortFaces();
    EXPECT_EQ(AssetNames(data->Faces), (std::vector<std::string>{"Zulu", "bee", "zed", "Apple", "ant"}));
    IFaceComparer comparer;
    // A face compared with itself must give 0, as a sort needs a consistent order.
    EXPECT_EQ(comparer.Compare(data->Faces[0], data->Faces[0]), 0);
}

// The special face is tracked by a place in the list, and sorting changes places, so SortFaces has
// to work that place out again.
TEST_F(CatalogueTest, SortFindsTheSpecialFaceAgain) {
    GameData* data = MakeGameData();
    std::vector<FaceData> faces;
    // Makes a100 to a140, closed except a107, a120 and a133. The numbers start at 100 so that all
    // have three digits and byte order matches number order.
    for (int i = 0; i < 41; ++i) faces.push_back(Face("a" + std::to_string(100 + i), i != 7 && i != 20 && i != 33));
    faces.push_back(Face("champion", false));
    data->Faces = faces;
    // Loading the shipped list put the index at 36. The list has since been replaced, so the face
    // is looked up again and found at 41, behind the 41 others.
    data->GetGokuTocDai();
    ASSERT_EQ(Constants::GOKU_TOCDAI_INDEX, 41);
    data->SortFaces();
    // The open faces sort as a107, a120, a133, champion, which puts champion at place 3, ahead of
    // the closed ones.
    EXPECT_EQ(data->Faces[3].assetName, "champion");
    EXPECT_EQ(Constants::GOKU_TOCDAI_INDEX, 3);

    // Neither of the two new faces is the special one. The index keeps its old value even though
    // it now lies beyond the end of the list.
    Constants::GOKU_TOCDAI_INDEX = 41;
    data->Faces = {Face("B", false), Face("A", true)};
    data->SortFaces();
    EXPECT_EQ(Constants::GOKU_TOCDAI_INDEX, 41) << "without the special face the index stays";
}

TEST_F(CatalogueTest, SpecialFaceIsFoundByTheAssetNameGivenBeforeLoading) {
    // Between BeginBuild and EndBuild the component exists but has not loaded yet, which leaves
    // time to set gokuFaceData. Set after loading, the name would come too late for the search.
    rt.BeginBuild();
    GameData* data = GameObject::Create("GameData")->AddComponent<GameData>();
    data->gokuFaceData = "pirate";
    rt.EndBuild();
    // The pirate's place in the shipped list, counting from 0 with the random entry first.
    EXPECT_EQ(Constants::GOKU_TOCDAI_INDEX, 14);
}

TEST_F(CatalogueTest, RandomArenaIsUniformOverAllArenasAndAChosenOneIsUsedAsIs) {
    GameData* data = MakeGameData();
    // Ten entries stand for the random one and nine arenas. Their contents do not matter, as the
    // draw goes by the length of the list.
    data->Maps.resize(10);
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // MapUIIndex counts picker entries, where 0 is the random one, while GetMapIndex counts arenas
    // without it. Entry 1 is therefore arena 0.
    session->MapUIIndex = 0;
    std::map<int, int> seen;
    constexpr int kDraws = 9000;
    for (int i = 0; i < kDraws; ++i) ++seen[session->GetMapIndex()];
    ASSERT_EQ(seen.size(), 9u) << "arenas 0..8 and nothing else";
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 8);
    // Each arena is expected 1000 times. The standard deviation is about 30, so a margin of 150 is
    // five of them and a fair draw very rarely fails.
    for (auto [arena, count] : seen) EXPECT_NEAR(count, kDraws / 9, 150) << "arena " << arena;

    // Entry 21 gives 20 although the list has ten entries: a chosen place is not checked against
    // the list's length.
    for (int k : {1, 5, 10, 21}) {
        session->MapUIIndex = k;
        EXPECT_EQ(session->GetMapIndex(), k - 1);
    }
}

TEST_F(CatalogueTest, RandomFaceIsAnOpenFaceOtherThanTheRandomEntry) {
    GameData* data = MakeGameData();
    // Places 1, 3 and 5 are open from the start, and 4 is opened through the store below. Places 2
    // and 6 stay closed, and 0 is the random entry, which must not be drawn although it is open.
    data->Faces = {Face("random", false), Face("a", false), Face("b", true), Face("c", false),
                   Face("d", true),       Face("e", false), Face("f", true)};
    PlayerPrefs::SetInt("FACE_d", LockItem::UN_LOCKED);
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[session->GetPlayerRandomFaceIndex()];
    std::vector<int> faces;
    for (auto [face, count] : seen) faces.push_back(face);
    EXPECT_EQ(faces, (std::vector<int>{1, 3, 4, 5}));
    // Four faces share 2000 draws, so 500 each. The standard deviation is about 19, and 100 is
    // roughly five of them.
    for (auto [face, count] : seen) EXPECT_NEAR(count, 500, 100) << "face " << face;

    // With nothing open but the random entry, the result falls back to place 1, even though that
    // face is locked, and the log says so. The caller still gets an index it can use.
    data->Faces = {Face("random", false), Face("b", true)};
    LogCapture log;
    EXPECT_EQ(session->GetPlayerRandomFaceIndex(), 1);
    EXPECT_TRUE(log.Contains("no open face to choose from"));
}

// Compares the shipped records with fixed lists, order included, because items are held by place.
// Adding, removing or moving a record means changing the lists and the numbered checks here.
TEST_F(CatalogueTest, ShippedCatalogueLoadsInItsOrder) {
    // The capture has to start before GameData is made, since the lines it looks for are written
    // during loading.
    LogCapture log;
    GameData* data = MakeGameData();
    std::vector<std::string> lines;
    // Keeps lines that begin with either prefix; rfind with position 0 matches at the start of the
    // text alone. Other messages may come in between without upsetting the comparison.
    for (const auto& [level, text] : log.Lines())
        if (text.rfind("GAME DATA", 0) == 0 || text.rfind("___", 0) == 0) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"GAME DATA LOAD:", "___WEAPONS: 33", "___FACES: 37", "___COLORS: 18",
                                               "___MAPS: 25", "___SURVIALMAPS: 1"}));

    std::vector<std::string> weapons;
    for (const WeaponData& weapon : data->Weapons) {
        weapons.push_back(weapon.ID);
        EXPECT_FALSE(weapon.IsLocked()) << weapon.ID;
    }
    EXPECT_EQ(weapons, (std::vector<std::string>{
                           "random", "sword", "hammer", "katana", "plasma_blade", "saw", "spear", "knife", "scythe",
                           "axe", "shield", "boot", "gloves", "javelin", "ice_cream", "brush", "pickaxe", "guitar",
                           "wand", "iron_hand", "gem_gauntlet", "pistol", "rifle", "bazooka", "bow", "grenade_launcher",
                           "portal_gun", "boomerang", "yoyo", "grappling_hook", "shuriken", "magnifier", "paper_fan"}));
    // The display name is a field of its own and need not resemble the id, which is "gloves" here.
    EXPECT_EQ(data->Weapons[12].Name, "Boxing Gloves");

    std::vector<std::string> faces;
    for (const FaceData& face : data->Faces) faces.push_back(face.ID);
    EXPECT_EQ(faces, (std::vector<std::string>{
                         "random", "smile", "grin", "angry", "shades", "wink", "surprised", "sleepy", "determined",
                         "tongue", "cyclops", "mustache", "beard", "nerd", "pirate", "ninja", "robot", "skull",
                         "pumpkin", "alien", "bear", "cat", "clown", "zombie", "vampire", "heart_eyes", "dizzy",
                         "crying", "frog", "knight", "astronaut", "monocle", "visor", "tiger", "panda", "star_eyes",
                         "champion"}));
    // The first nine entries, the random one included, are open to a new player, and the remaining
    // 28 start closed. The store holds nothing for them, so this is LockAtStart by itself.
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(data->Faces[i].IsLocked()) << data->Faces[i].ID;
    for (int i = 9; i < 37; ++i) EXPECT_TRUE(data->Faces[i].IsLocked()) << data->Faces[i].ID;
    const FaceData& pirate = data->Faces[14];
    EXPECT_EQ(pirate.lockType, LockItem::LockType::Video);
    EXPECT_EQ(pirate.Price, 100);
    EXPECT_EQ(data->Faces[29].Name, "Knight");
    EXPECT_EQ(data->Faces[29].Price, 500);
    EXPECT_TRUE(data->Faces[29].FullHead);
    // The face with the id "heart_eyes", another whose display name differs from its id.
    EXPECT_EQ(data->Faces[25].Name, "Smitten");
    EXPECT_FALSE(data->Faces[25].FullHead);
    EXPECT_EQ(data->Faces[2].PlayerPrefKey, "FACE_grin");
    // The fixture set 41, so 36 shows that loading looked for the special face and found it at the
    // end of the list.
    EXPECT_EQ(Constants::GOKU_TOCDAI_INDEX, 36);
    EXPECT_EQ(data->Faces[Constants::GOKU_TOCDAI_INDEX].Name, "Champion");

    ASSERT_EQ(data->Colors.size(), 18u);
    EXPECT_EQ(data->Colors[0].ID, "azure");
    Color shadowBody, shadowOutline;
    // FromHex reports success and writes the colour to its second argument. The assertion stops
    // the test before an unparsed colour is compared.
    ASSERT_TRUE(Color::FromHex("#2b2f3d", shadowBody) && Color::FromHex("#c8d0ff", shadowOutline));
    EXPECT_EQ(data->Colors[9].Body, shadowBody);
    EXPECT_EQ(data->Colors[9].Outline, shadowOutline);
    EXPECT_EQ(data->Colors[17].ID, "steel");

    ASSERT_EQ(data->Maps.size(), 25u);
    EXPECT_EQ(data->Maps[0].ID, "random");
    EXPECT_EQ(data->Maps[1].ID, "dojo");
    // This is a picker entry, counted with the random one at 0, so GetMapIndex turns it into arena
    // 20.
    EXPECT_EQ(data->Maps[21].ID, "clouds") << "the session's default arena entry";
    EXPECT_EQ(data->Maps[21].Name, "Cloud Kingdom");
    EXPECT_EQ(data->Maps[24].Name, "Islands");
    for (const MapData& map : data->Maps) EXPECT_FALSE(map.IsLocked()) << map.ID;
    ASSERT_EQ(data->SurvivalMaps.size(), 1u);
    EXPECT_EQ(data->SurvivalMaps[0].Name, "Survival Run");
}

// A small valid catalogue in a temporary data root named "data", so messages read as in the game.
class BrokenCatalogueTest : public GameTest {
protected:
    // One valid record for each of the five folders. Optional fields are mostly left out, so that
    // the defaults can be checked and a test can break a single thing at a time.
    BrokenCatalogueTest() {
        Write("Weapons/sword", R"({"order": 0, "id": "sword", "name": "Sword", "icon": "Test/sword",
                                   "lockAtStart": false, "playerPrefKey": "WEAPON_sword"})");
        Write("Faces/angry", R"({"order": 0, "id": "angry", "name": "Angry", "icon": "Test/angry",
                                 "faceSprite": "Test/angry", "lockAtStart": true, "price": 150,
                                 "lockType": "Video", "playerPrefKey": "FACE_angry"})");
        Write("Colors/azure", R"({"order": 0, "id": "azure", "body": "#37aaff"})");
        Write("Maps/dojo", R"({"order": 0, "id": "dojo", "name": "Dojo", "icon": "Test/dojo",
                               "lockAtStart": false, "playerPrefKey": "MAP_dojo"})");
        Write("SurvivalMaps/survival", R"({"order": 0, "id": "survival", "name": "Survival Run",
                                           "icon": "Test/survival", "lockAtStart": false,
                                           "playerPrefKey": "MAP_survival"})");
        // Set in the constructor, so a test body that calls Catalogue::Read already sees the
        // temporary records.
        DataFolder::SetRoot(tmp / "data");
    }
    // The root is static and would otherwise go on pointing at this fixture's temporary folder in
    // later tests.
    ~BrokenCatalogueTest() override { DataFolder::SetRoot(""); }

    // Takes the record as folder and name without the extension, such as "Faces/angry". Writing an
    // existing record replaces it, which is how the tests spoil one.
    void Write(const std::string& record, const std::string& json) {
        tmp.Write("data/Data/" + record + ".json", json);
    }

    test::TempDirectory tmp;
};

TEST_F(BrokenCatalogueTest, TheSmallCatalogueIsValidAndKeepsItsDefaults) {
    Result<Catalogue> catalogue = Catalogue::Read();
    ASSERT_TRUE(catalogue.Ok()) << catalogue.Error();
    const WeaponData& sword = catalogue->Weapons.at(0);
    // The sword gives neither a price nor a lock type, so 100 and Coin are the defaults. The face
    // below states 150 and keeps it.
    EXPECT_EQ(sword.Price, 100);
    EXPECT_EQ(sword.lockType, LockItem::LockType::Coin);
    EXPECT_EQ(sword.assetName, "sword");
    EXPECT_FALSE(catalogue->Faces.at(0).FullHead);
    EXPECT_EQ(catalogue->Faces.at(0).Price, 150);
    // The colour record has a body alone: its outline becomes black and it has no icon.
    EXPECT_EQ(catalogue->Colors.at(0).Outline, Color::Black());
    EXPECT_EQ(catalogue->Colors.at(0).Icon, nullptr);
}

// An error reads as the file, the field, then what was expected and what was found. The texts are
// compared whole, so rewording a message means changing it here as well.
TEST_F(BrokenCatalogueTest, ABrokenRecordNamesItsFileAndField) {
    struct Case {
        std::string record;
        std::string json;
        std::string error;
    };
    // The required fields of a valid face without the closing brace, so that a case can add one
    // bad optional field and be wrong in that alone.
    const std::string face = R"("order": 0, "id": "angry", "name": "Angry", "icon": "Test/angry",
                                "faceSprite": "Test/angry", "lockAtStart": true, "playerPrefKey": "FACE_angry")";
    // The last case reuses a key from another folder. Keys must be unique across the whole
    // catalogue, since two items with one key would be opened together, and the error is put on
    // the record that is read later.
    const std::vector<Case> cases = {
        {"Faces/angry", "{" + face + R"(, "lockType": "Gold"})",
         R"(data/Data/Faces/angry.json: lockType: expected "Coin" or "Video", got "Gold")"},
        {"Faces/angry", "{" + face + R"(, "prise": 10})",
         R"(data/Data/Faces/angry.json: prise: unknown field (expected "order", "id", "name", "icon", "lockAtStart", )"
         R"("playerPrefKey", "price", "lockType", "faceSprite" or "fullHead"))"},
        {"Faces/angry", "{" + face + R"(, "price": -5})",
         "data/Data/Faces/angry.json: price: expected an integer 0 or more, got -5"},
        {"Faces/angry", "{" + face + R"(, "fullHead": "yes"})",
         "data/Data/Faces/angry.json: fullHead: expected true or false, got \"yes\""},
        {"Faces/angry",
         R"({"order": 0, "id": "angry", "name": "Angry", "icon": "Test/angry", "faceSprite": "",
             "lockAtStart": true, "playerPrefKey": "FACE_angry"})",
         R"(data/Data/Faces/angry.json: faceSprite: must name a drawing, e.g. "Faces/grin")"},
        {"Weapons/sword", R"({"order": 0, "id": "sword", "icon": "Test/sword", "lockAtStart": false,
                              "playerPrefKey": "WEAPON_sword"})",
         "data/Data/Weapons/sword.json: name: missing (expected a string)"},
        {"Weapons/sword", R"({"order": 0, "id": "swrod", "name": "Sword", "icon": "Test/sword",
                              "lockAtStart": false, "playerPrefKey": "WEAPON_sword"})",
         R"(data/Data/Weapons/sword.json: id: "swrod" does not match the file name "sword")"},
        {"Weapons/sword", R"({"order": 0, "id": "sword", "name": "Sword", "icon": "Test/sword",
                              "lockAtStart": 0, "playerPrefKey": "WEAPON_sword"})",
         "data/Data/Weapons/sword.json: lockAtStart: expected true or false, got 0"},
        {"Weapons/sword", R"({"order": 0, "id": "sword", "name": "Sword", "icon": "Test/sword",
                              "lockAtStart": false, "playerPrefKey": ""})",
         "data/Data/Weapons/sword.json: playerPrefKey: must not be empty"},
        {"Colors/azure", R"({"order": 0, "id": "azure", "body": "blue"})",
         R"(data/Data/Colors/azure.json: body: expected a colour "#rrggbb" or "#rrggbbaa", got "blue")"},
        {"Maps/dojo", R"({"id": "dojo", "name": "Dojo", "icon": "Test/dojo", "lockAtStart": false,
                          "playerPrefKey": "MAP_dojo"})",
         "data/Data/Maps/dojo.json: order: missing (expected an integer)"},
        {"SurvivalMaps/survival", R"({"order": 0, "id": "survival", "name": "Survival Run", "icon": "Test/survival",
                                      "lockAtStart": false, "playerPrefKey": "FACE_angry"})",
         "data/Data/SurvivalMaps/survival.json: playerPrefKey: \"FACE_angry\" is also used by "
         "data/Data/Faces/angry.json"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, because copy_file without options fails when its target
        // already exists.
        test::TempDirectory original;
        std::string path = tmp / ("data/Data/" + c.record + ".json");
        std::filesystem::copy_file(path, original / "record.json");
        Write(c.record, c.json);
        Result<Catalogue> catalogue = Catalogue::Read();
        // A failed EXPECT lets the loop go on, so the record is still put back and the other cases
        // still run.
        EXPECT_FALSE(catalogue.Ok()) << c.record;
        EXPECT_EQ(catalogue.Error(), c.error);
        // The spoiled record is in the way, so overwriting has to be allowed. Left in place, it
        // would add its own error to the cases that follow.
        std::filesystem::copy_file(original / "record.json", path, std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(Catalogue::Read().Ok()) << "every case put its record back";
}

// Pickers and saved brackets hold items by place, so a folder must number its records without gaps,
// and every broken folder of the catalogue is reported at once.
TEST_F(BrokenCatalogueTest, EveryBrokenFolderIsReportedAndPlacesLeaveNoGaps) {
    // The small catalogue already has a face with order 0, so order 2 leaves a gap at 1.
    Write("Faces/smile", R"({"order": 2, "id": "smile", "name": "Smile", "icon": "Test/smile",
                            "faceSprite": "Test/smile", "lockAtStart": false, "playerPrefKey": "FACE_smile"})");
    Write("Weapons/sword", R"({"order": 0, "id": "sword", "name": 5, "icon": "Test/sword", "lockAtStart": false,
                              "playerPrefKey": "WEAPON_sword"})");
    std::filesystem::remove_all(tmp / "data/Data/Colors");
    Result<Catalogue> catalogue = Catalogue::Read();
    ASSERT_FALSE(catalogue.Ok());
    // One line for each of the three broken folders, in the order weapons, faces, colours; the two
    // sound ones add nothing. The missing folder is also given by its full path, which shows where
    // it was looked for.
    EXPECT_EQ(catalogue.Error(),
              "data/Data/Weapons/sword.json: name: expected a string, got 5\n"
              "data/Data/Faces/smile.json: order: 2 leaves order 1 unused (the records of data/Data/Faces are numbered "
              "from 0 without gaps)\n"
              "data/Data/Colors: the folder is missing (" + (tmp / "data/Data/Colors") + ")");
}

// Each drawing is listed with the file and field that name it, so a later check can say which
// record asks for a picture that is not there.
TEST_F(BrokenCatalogueTest, TheDrawingsTheRecordsNameAreListedForTheStartUpCheck) {
    Result<Catalogue> catalogue = Catalogue::Read();
    ASSERT_TRUE(catalogue.Ok()) << catalogue.Error();
    std::vector<std::string> named;
    for (const Catalogue::NamedDrawing& d : catalogue->Drawings) named.push_back(d.file + " " + d.field + " " + d.name);
    // The face appears twice, for its icon and its faceSprite. The colour is absent because its
    // record names no icon.
    EXPECT_EQ(named, (std::vector<std::string>{"data/Data/Weapons/sword.json icon Test/sword",
                                               "data/Data/Faces/angry.json icon Test/angry",
                                               "data/Data/Faces/angry.json faceSprite Test/angry",
                                               "data/Data/Maps/dojo.json icon Test/dojo",
                                               "data/Data/SurvivalMaps/survival.json icon Test/survival"}));
    EXPECT_EQ(catalogue->Weapons[0].Icon, nullptr) << "a picture that does not load is null here";
}

} // namespace
} // namespace vf
