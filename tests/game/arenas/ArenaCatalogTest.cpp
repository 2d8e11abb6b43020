/*
 * Checks how arena files become layouts: first the shipped catalogue and the thumbnails drawn from
 * it, then small layouts written to a temporary data folder. The second group starts from one
 * valid JSON document, changes one thing in it, writes it out and compares the error with the
 * exact text expected, file and field included. Pieces marked as mirrored are doubled on reading,
 * so positions in a loaded layout and positions in its file can differ. The data root is shared by
 * the whole process, so the fixture moves it off its folder when a test ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

using nlohmann::json;

TEST(ArenaCatalog, ShipsTheArenasInCatalogueOrder) {
    Result<int> loaded = ArenaCatalog::Load();
    // The result is opened only after this check, as it holds either the number of arenas or an
    // error text.
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(*loaded, ArenaCatalog::kArenaCount);
    // This table and the next run in parallel, with the arena's order as the index. The loop below
    // goes up to kArenaCount, so a new arena needs an entry in both, or the loop would read past
    // their ends.
    const char* ids[] = {"dojo",   "rooftops", "canyon", "harbor", "temple", "factory", "glacier",  "jungle",
                         "volcano", "arena",   "castle", "desert", "forest", "space",   "lab",      "beach",
                         "mines",  "bridge",   "towers", "lava_pit", "clouds", "swamp", "city",     "islands"};
    const char* names[] = {"Dojo",     "Rooftops", "Canyon",      "Harbor",        "Sky Temple", "Factory",
                           "Glacier",  "Jungle",   "Volcano",     "Colosseum",     "Castle",     "Desert",
                           "Forest",   "Space Station", "Laboratory", "Beach",     "Mines",      "Bridge",
                           "Twin Towers", "Lava Pit", "Cloud Kingdom", "Swamp",    "Night City", "Islands"};
    for (int i = 0; i < ArenaCatalog::kArenaCount; ++i) {
        const ArenaLayout* layout = ArenaCatalog::Get(i);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->id, ids[i]);
        EXPECT_EQ(layout->name, names[i]);
        EXPECT_EQ(layout->order, i);
        // All shipped arenas start the fighters at the same two points, although the file format
        // would allow others.
        EXPECT_EQ(layout->spawns[0], (Vector2{-8, 0})) << layout->id;
        EXPECT_EQ(layout->spawns[1], (Vector2{8, 0})) << layout->id;
        // The same minimum that the reader demands of a layout's outer walls.
        EXPECT_GE(layout->bounds.halfWidth, 20) << layout->id;
        EXPECT_FALSE(layout->background.layers.empty()) << layout->id;
    }
    // One past the last arena and one before the first: both ends must give null and not a
    // neighbouring layout.
    EXPECT_EQ(ArenaCatalog::Get(ArenaCatalog::kArenaCount), nullptr);
    EXPECT_EQ(ArenaCatalog::Get(-1), nullptr);
}

TEST(ArenaCatalog, MirroredPiecesComeRightAfterTheirOriginals) {
    const ArenaLayout& dojo = *ArenaCatalog::Get(0);
    // The dojo's side platforms are written once, left, with "mirror".
    ASSERT_GE(dojo.pieces.size(), 3u);
    // Piece 0 is something else, so the written platform is piece 1 and its copy takes the place
    // straight after it, moving later pieces up by one.
    const ArenaPiece& left = dojo.pieces[1];
    const ArenaPiece& right = dojo.pieces[2];
    // A platform at x = 0 would be its own mirror image, and the next check could then not tell a
    // mirrored copy from a plain one.
    EXPECT_LT(left.center.x, 0);
    // Mirroring changes the sign of x and keeps the height and the size.
    EXPECT_EQ(right.center, (Vector2{-left.center.x, left.center.y}));
    EXPECT_EQ(right.size, left.size);
}

TEST(ArenaThumbnail, StaysInsideItsSquareForEveryArena) {
    for (const ArenaLayout& layout : ArenaCatalog::All()) {
        auto thumbnail = ArenaThumbnail::Build(layout);
        ASSERT_NE(thumbnail, nullptr);
        // A thumbnail with few or no layers would pass the limits below with little to check.
        EXPECT_GT(thumbnail->layers.size(), 10u) << layout.id;
        for (const VectorLayer& layer : thumbnail->layers)
            for (Vector2 p : layer.points) {
                // The square is one unit wide and centred on the origin, so its edges lie at -0.5
                // and 0.5. The extra 0.0001 leaves room for rounding in float arithmetic.
                EXPECT_GE(p.x, -0.5f - 1e-4f) << layout.id;
                EXPECT_LE(p.x, 0.5f + 1e-4f) << layout.id;
                EXPECT_GE(p.y, -0.5f - 1e-4f) << layout.id;
                EXPECT_LE(p.y, 0.5f + 1e-4f) << layout.id;
            }
        auto pictures = ArenaThumbnail::Pictures(layout);
        EXPECT_TRUE(pictures->Sky && pictures->Water);
    }
}

// A data root of its own (named "data", as messages show it) holding the given arena files.
class BrokenLayouts : public ::testing::Test {
protected:
    // The process id is in the parent folder's name, which keeps parallel runs apart while the
    // last part stays "data".
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("vexfold_arenas_" + std::to_string(getpid())) / "data";
    void SetUp() override { std::filesystem::create_directories(root / "Arenas"); }
    void TearDown() override {
        // Done before the folder is deleted, so the root does not go on naming a place that is
        // gone.
        DataFolder::SetRoot("");
        // Removes the parent, which holds the data folder, so nothing is left in the temporary
        // directory.
        std::filesystem::remove_all(root.parent_path());
    }
    // A file of the same name is overwritten, which the table of broken layouts relies on.
    void Write(const std::string& file, const json& doc) {
        std::ofstream(root / "Arenas" / file) << doc.dump(2);
    }
    // A slot holding the prop.
    static json Slot(const json& prop) { return json{{"name", "slot"}, {"position", {0, 0}}, {"prop", prop}}; }
    // A document that reads without errors and leaves out the optional fields, so the defaults can
    // be tested too. In the file the ground is piece 0, the platform 1, the pad 2 and the kill
    // piece 3. After reading, the mirrored platform takes place 2, and the pad and kill piece
    // become 3 and 4. Error texts count as the file does.
    static json Valid(int order = 0) {
        json doc = json::parse(R"({
          "order": 0, "name": "Canyon", "spawns": [[-8, 0], [8, 0]],
          "bounds": {"halfWidth": 26, "top": 40},
          "pieces": [
            {"kind": "ground", "shape": "box", "center": [0, -17], "size": [60, 34], "style": "rock"},
            {"kind": "platform", "shape": "box", "center": [-14, 4], "size": [4, 0.6], "style": "wood", "mirror": true},
            {"kind": "bouncy", "shape": "box", "center": [0, -0.15], "size": [2, 0.6], "style": "bounce"},
            {"kind": "kill", "shape": "box", "center": [0, -12], "size": [6, 4], "style": "void"}
          ],
          "background": {"sky": ["#3a4a8a", "#ffb27a"], "layers": [{"kind": "hills", "color": "#445566"}]}
        })");
        doc["order"] = order;
        return doc;
    }
    // Gives empty text when the folder reads well, so a broken layout that is accepted by mistake
    // fails against the message expected for it.
    std::string LoadError() {
        DataFolder::SetRoot(root.string());
        Result<std::vector<ArenaLayout>> arenas = ArenaCatalog::Read("Arenas");
        return arenas.Ok() ? "" : arenas.Error();
    }
};

TEST_F(BrokenLayouts, AValidLayoutReadsWithItsMirrorsAndDefaults) {
    Write("canyon.json", Valid());
    DataFolder::SetRoot(root.string());
    auto arenas = ArenaCatalog::Read("Arenas");
    ASSERT_TRUE(arenas.Ok()) << arenas.Error();
    const ArenaLayout& layout = arenas->at(0);
    // The document holds no id: it comes from the file name without its ending.
    EXPECT_EQ(layout.id, "canyon");
    EXPECT_EQ(layout.file, "data/Arenas/canyon.json");
    // Four pieces are written and the platform's mirror image makes the fifth.
    ASSERT_EQ(layout.pieces.size(), 5u);
    // The platform at (-14, 4) gives a copy at (14, 4).
    EXPECT_EQ(layout.pieces[2].center, (Vector2{14, 4}));
    EXPECT_EQ(layout.pieces[4].kind, PieceKind::Kill);
    // The document says nothing about a trigger, so this is the default for a kill piece.
    EXPECT_TRUE(layout.pieces[4].trigger);
    // Also a default, as the bounds in the document give only the width and the top.
    EXPECT_EQ(layout.bounds.killY, -40);
    EXPECT_EQ(layout.ambience, AmbienceKind::None);
}

TEST_F(BrokenLayouts, PropsReadWithTheirKindsFieldsAndDefaults) {
    json doc = Valid();
    // One slot without a prop, a lift with its fields, a statue with only some of them and a mine
    // with none, so that what is left out must be filled in by kind.
    doc["propSlots"] = {
        {{"name", "empty"}, {"position", {0, 9}}},
        Slot({{"type", "lift"}, {"size", {3, 0.5}}, {"style", "basalt"}, {"riseUnits", 7}, {"upUnitsPerSecond", 2.5},
              {"downUnitsPerSecond", 2}}),
        Slot({{"type", "fireStatue"}, {"facing", "left"}, {"delayStartSteps", 150}}),
        Slot({{"type", "mine"}}),
    };
    // Slot() calls each slot "slot", and two slots of one name are an error, so the later two are
    // renamed. The lift keeps the name.
    doc["propSlots"][2]["name"] = "statue";
    doc["propSlots"][3]["name"] = "mine";
    Write("canyon.json", doc);
    DataFolder::SetRoot(root.string());
    auto arenas = ArenaCatalog::Read("Arenas");
    ASSERT_TRUE(arenas.Ok()) << arenas.Error();
    const std::vector<PropSlot>& slots = arenas->at(0).propSlots;
    ASSERT_EQ(slots.size(), 4u);
    // A slot may stand empty. It stays in the list, so the slots after it keep their positions.
    EXPECT_FALSE(slots[0].prop);
    ASSERT_TRUE(slots[1].prop);
    EXPECT_EQ(slots[1].prop->kind, PropKind::Lift);
    EXPECT_EQ(slots[1].prop->material, Material::Basalt);
    EXPECT_EQ(slots[1].prop->riseUnits, 7);
    EXPECT_EQ(slots[1].prop->onTopSeconds, 2) << "the lift's default wait";
    ASSERT_TRUE(slots[2].prop);
    // Written as the word "left" in the file and held as a flag in the layout.
    EXPECT_TRUE(slots[2].prop->facingLeft);
    EXPECT_EQ(slots[2].prop->delayStartSteps, 150);
    // The cool-down, the warning and the damage are not in the document, whereas the start delay
    // of 150 above is.
    EXPECT_EQ(slots[2].prop->coolDownSteps, 100);
    EXPECT_EQ(slots[2].prop->warningSteps, 50);
    EXPECT_FLOAT_EQ(slots[2].prop->damage, 0.06f);
    ASSERT_TRUE(slots[3].prop);
    // The default damage depends on the kind: 0.2 for the mine, against 0.06 for the statue.
    EXPECT_FLOAT_EQ(slots[3].prop->damage, 0.2f);
}

TEST_F(BrokenLayouts, FailWithTheFileAndTheField) {
    struct Case {
        const char* what;
        // Receives a valid document and changes it in place.
        std::function<void(json&)> breakIt;
        std::string error;
    };
    const std::string file = "data/Arenas/canyon.json: ";
    // Messages are compared whole, so each row may break only one thing: a second problem would
    // add to the text. Several rows use a value that is fine elsewhere, such as "grass" on a kill
    // piece or "riseUnits" on a mine, to show that the choice allowed depends on the kind.
    const Case cases[] = {
        {"unknown kind", [](json& j) { j["pieces"][3]["kind"] = "lava"; },
         file + "pieces[3].kind: expected \"ground\", \"platform\", \"wall\", \"bouncy\" or \"kill\", got \"lava\""},
        {"no name", [](json& j) { j.erase("name"); }, file + "name: missing (expected a string)"},
        {"solid style on a kill piece", [](json& j) { j["pieces"][3]["style"] = "grass"; },
         file + "pieces[3].style: expected \"lava\", \"water\", \"spikes\", \"electric\" or \"void\", got \"grass\""},
        {"hazard style on a pad", [](json& j) { j["pieces"][2]["style"] = "lava"; },
         file + "pieces[2].style: expected \"bounce\", \"mushroom\" or \"cloudBounce\", got \"lava\""},
        {"misspelt field", [](json& j) { j["pieces"][0]["colour"] = "#ff0000"; },
         file + "pieces[0].colour: unknown field (expected \"kind\", \"shape\", \"center\", \"size\", \"rotation\", "
                "\"points\", \"thickness\", \"style\", \"fill\", \"top\", \"trigger\" or \"mirror\")"},
        {"polygon of two points",
         [](json& j) {
             // The whole piece is replaced, so the box's centre and size do not remain beside the
             // points and cause an error of their own.
             j["pieces"][0] = json{{"kind", "ground"}, {"shape", "polygon"}, {"points", {{0, 0}, {1, 1}}}, {"style", "rock"}};
         },
         file + "pieces[0].points: expected at least 3 points, got 2"},
        {"flat polygon",
         [](json& j) {
             // Three points are enough for the count, but (0, 0), (1, 0) and (2, 0) lie on one
             // line, so the outline encloses nothing.
             j["pieces"][0] = json{{"kind", "ground"}, {"shape", "polygon"}, {"points", {{0, 0}, {1, 0}, {2, 0}}},
                                   {"style", "rock"}};
         },
         file + "pieces[0].points: the outline has no area"},
        {"negative size", [](json& j) { j["pieces"][1]["size"] = {4, -1}; },
         file + "pieces[1].size: expected [x, y] with both numbers above 0, got [4,-1]"},
        {"bad point", [](json& j) { j["pieces"][0] = json{{"kind", "ground"}, {"shape", "edge"}, {"points", {{0, 0}, {1}}}, {"style", "rock"}}; },
         file + "pieces[0].points[1]: expected [x, y] with two numbers, got [1]"},
        {"trigger on a platform", [](json& j) { j["pieces"][1]["trigger"] = false; },
         file + "pieces[1].trigger: only kill pieces can be triggers"},
        {"walls too close", [](json& j) { j["bounds"]["halfWidth"] = 12; },
         file + "bounds.halfWidth: expected a number 20 or more (the outer walls stand at least 20 from the centre), got 12"},
        {"walls too low", [](json& j) { j["bounds"]["top"] = 12.5; },
         file + "bounds.top: expected a number 30 or more (the walls must be high enough), got 12.5"},
        {"shallow kill line", [](json& j) { j["bounds"]["killY"] = -20; },
         file + "bounds.killY: expected a number -30 or less (below all the ground), got -20"},
        {"spawns swapped", [](json& j) { j["spawns"] = {{8, 0}, {-8, 0}}; },
         file + "spawns: fighter 1 starts left of x = 0 and fighter 2 right of it"},
        {"one spawn", [](json& j) { j["spawns"] = {{-8, 0}}; },
         file + "spawns: expected two points [[x, y], [x, y]], fighter 1 then fighter 2"},
        {"bad sky colour", [](json& j) { j["background"]["sky"][1] = "orange"; },
         file + "background.sky[1]: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"orange\""},
        {"empty layer count", [](json& j) { j["background"]["layers"][0]["count"] = 0; },
         file + "background.layers[0].count: expected an integer 1 or more, got 0"},
        {"unknown ambience", [](json& j) { j["ambience"] = "rain"; },
         file + "ambience: expected \"none\", \"wind\", \"water\", \"lava\" or \"city\", got \"rain\""},
        {"slot named twice", [](json& j) { j["propSlots"] = {{{"name", "a"}, {"position", {0, 1}}}, {{"name", "a"}, {"position", {0, 2}}}}; },
         file + "propSlots[1].name: \"a\" names another slot already"},
        {"unknown prop", [](json& j) { j["propSlots"] = {Slot({{"type", "cannon"}})}; },
         file + "propSlots[0].prop.type: expected \"lift\", \"shuttle\", \"turnstile\", \"gear\", \"breakable\", "
                "\"crumbling\", \"bouncer\", \"mine\", \"fireStatue\", \"timeBomb\" or \"blockRain\", got \"cannon\""},
        {"another kind's field", [](json& j) { j["propSlots"] = {Slot({{"type", "mine"}, {"riseUnits", 3}})}; },
         file + "propSlots[0].prop.riseUnits: unknown field (expected \"type\" or \"damage\")"},
        {"lift without its rise",
         [](json& j) {
             // Each other field given here is in order, so the missing rise is the only thing left
             // to report.
             j["propSlots"] = {Slot({{"type", "lift"}, {"size", {3, 0.5}}, {"style", "wood"}, {"upUnitsPerSecond", 2},
                                     {"downUnitsPerSecond", 2}})};
         },
         file + "propSlots[0].prop.riseUnits: missing (expected a number above 0)"},
        {"hazard style on a platform prop",
         [](json& j) { j["propSlots"] = {Slot({{"type", "crumbling"}, {"size", {3, 0.5}}, {"style", "lava"}})}; },
         file + "propSlots[0].prop.style: expected \"grass\", \"dirt\", \"wood\", \"stone\", \"brick\", \"marble\", "
                "\"sand\", \"snow\", \"ice\", \"metal\", \"rock\", \"basalt\", \"roof\", \"cloud\", \"asphalt\", "
                "\"tile\", \"mud\", \"crate\" or \"jungle\", got \"lava\""},
        {"rain range upside down",
         [](json& j) {
             // xRange runs from 5 down to -5 and is refused, while the height range 15 to 18 is
             // the right way round and is not mentioned.
             j["propSlots"] = {Slot({{"type", "blockRain"}, {"size", {1, 1}}, {"style", "rock"}, {"xRange", {5, -5}},
                                     {"heightRange", {15, 18}}})};
         },
         file + "propSlots[0].prop.xRange: expected [low, high] with low <= high, got [5, -5]"},
        {"statue facing up", [](json& j) { j["propSlots"] = {Slot({{"type", "fireStatue"}, {"facing", "up"}})}; },
         file + "propSlots[0].prop.facing: expected \"left\" or \"right\", got \"up\""},
        {"a blast that heals", [](json& j) { j["propSlots"] = {Slot({{"type", "timeBomb"}, {"damage", -0.1}})}; },
         file + "propSlots[0].prop.damage: expected a number from 0 to 1, got -0.1"},
        {"a shuttle leg of no steps",
         [](json& j) {
             // Zero is just below the least value allowed, 1. The second leg and the pause have 10
             // steps each and pass.
             j["propSlots"] = {Slot({{"type", "shuttle"}, {"size", {3, 0.5}}, {"style", "wood"}, {"leg1UnitsPerSecond", {1, 0}},
                                     {"leg1Steps", 0}, {"leg2UnitsPerSecond", {-1, 0}}, {"leg2Steps", 10},
                                     {"pauseSteps", 10}})};
         },
         file + "propSlots[0].prop.leg1Steps: expected an integer 1 or more, got 0"},
    };
    for (const Case& c : cases) {
        // A new document for each row, so the damage of one row does not reach the next.
        json doc = Valid();
        c.breakIt(doc);
        Write("canyon.json", doc);
        // EXPECT lets the remaining rows run after a mismatch, and the row's description tells
        // which one it was.
        EXPECT_EQ(LoadError(), c.error) << c.what;
    }
}

TEST_F(BrokenLayouts, OrdersCountFromZeroWithoutGaps) {
    Write("a.json", Valid(0));
    // Both layouts are valid on their own. The fault lies in the numbers 0 and 2 together, and it
    // is reported at the file above the gap, with the number that is unused.
    Write("b.json", Valid(2));
    EXPECT_EQ(LoadError(), "data/Arenas/b.json: order: 2 leaves order 1 unused (the records of data/Arenas are "
                           "numbered from 0 without gaps)");
}

TEST_F(BrokenLayouts, AnEmptyFolderIsAnError) {
    // SetUp has made the folder but nothing was written to it. Reading it must give an error and
    // not an empty list of arenas.
    EXPECT_EQ(LoadError(), "data/Arenas: the folder has no records (*.json files)");
}

} // namespace
} // namespace vf
