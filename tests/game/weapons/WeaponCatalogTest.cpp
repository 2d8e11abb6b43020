/*
 * Checks the weapon definitions at three levels: the shipped data, a single record, and a folder
 * of records. The shipped catalogue must match a fixed list of ids and the shop's list, index by
 * index. For single records, a small valid sword is built in memory and read through FromJson,
 * either as it is or with one field broken, and the exact error text is compared. The last test
 * writes its own data folder and points DataFolder at it for the length of one read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TempDirectory.h"
#include "progression/GameData.h"
#include "weapons/build/WeaponCatalog.h"

namespace vf {
namespace {

using nlohmann::json;

// The position in this list is the weapon's order, so adding or moving a weapon means changing
// this list, the definitions and the shop together.
const std::vector<std::string> kCatalogue = {
    "random", "sword", "hammer", "katana", "plasma_blade", "saw", "spear", "knife", "scythe", "axe", "shield",
    "boot", "gloves", "javelin", "ice_cream", "brush", "pickaxe", "guitar", "wand", "iron_hand",
    "gem_gauntlet", "pistol", "rifle", "bazooka", "bow", "grenade_launcher", "portal_gun", "boomerang", "yoyo",
    "grappling_hook", "shuriken", "magnifier", "paper_fan"};

TEST(WeaponCatalog, ShippedDefinitionsFollowTheCatalogue) {
    Result<int> loaded = WeaponCatalog::Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const std::vector<WeaponDefinition>& weapons = WeaponCatalog::All();
    ASSERT_EQ(*loaded, 33);
    auto shop = GameData::LoadCatalogue();
    ASSERT_TRUE(shop.Ok()) << shop.Error();
    // This has to stop the test on a mismatch, because the loop below indexes the shop's list with
    // the definitions' index.
    ASSERT_EQ(shop.Value()->Weapons.size(), weapons.size()) << "the shop and the bodies list different weapons";
    for (size_t i = 0; i < weapons.size(); ++i) {
        const WeaponDefinition& w = weapons[i];
        EXPECT_EQ(w.id, kCatalogue[i]);
        EXPECT_EQ(w.id, shop.Value()->Weapons[i].ID) << "index " << i;
        EXPECT_EQ(w.order, static_cast<int>(i));
        // Only index 0, the random entry, has no body, so the mass and part checks are skipped for
        // it.
        EXPECT_EQ(w.empty, i == 0) << w.id;
        if (w.empty) continue;
        // Light enough to swing fast, heavy enough to matter; the walking test holds the upper end.
        EXPECT_GE(w.mass, 0.4f) << w.id;
        // The reader accepts 0.2 to 3; shipped weapons are held to the narrower 0.4 to 2.5.
        EXPECT_LE(w.mass, 2.5f) << w.id;
        for (const WeaponPart& part : w.parts) {
            EXPECT_NE(part.look.drawing, nullptr) << w.id << "/" << part.name;
            EXPECT_GT(part.look.size, 0) << w.id << "/" << part.name;
        }
    }
    LogCapture log;
    // With 33 weapons the last index is 32, so 33 is the first one out of range. It gives null and
    // a log line.
    EXPECT_EQ(WeaponCatalog::Get(33), nullptr);
    EXPECT_TRUE(log.Contains("WeaponCatalog: no weapon 33 (there are 33)"));
}

// One small valid body, broken one field at a time.
json ValidSword() {
    // Every call parses a new value, so a test may change its copy freely. The limits enclose 0,
    // the rest pose, and only the blade hurts, which lets one edit break either rule.
    return json::parse(R"({
        "order": 1, "mass": 1, "linearDrag": 0, "angularDrag": 0.5, "grip": [0, 0], "limits": [-10, 20],
        "parts": [
            {"name": "handle", "hurts": false,
             "collider": {"shape": "capsule", "from": [-0.3, 0], "to": [0.1, 0], "radius": 0.06},
             "layers": [{"shape": "capsule", "from": [-0.3, 0], "to": [0.1, 0], "radius": 0.06, "fill": "#7a4422"}]},
            {"name": "blade", "hurts": true,
             "collider": {"shape": "polygon", "points": [[0.2, -0.1], [1.5, 0], [0.2, 0.1]]},
             "layers": [{"shape": "polygon", "points": [[0.2, -0.1], [1.5, 0], [0.2, 0.1]], "fill": "#d3dbe8",
                         "stroke": "#0d0f1a", "strokeWidth": 0.05}]}
        ]})");
}

// The order is copied out of the JSON as well, so a case that edits "order" changes the record
// too; a missing order becomes 0. The file path is there for the error messages.
Result<WeaponDefinition> FromJson(const json& value) {
    DataRecord record;
    record.name = "sword";
    record.file = "data/Weapons/sword.json";
    record.order = value.value("order", 0);
    record.json = value;
    return WeaponDefinition::FromRecord(record);
}

TEST(WeaponDefinition, ReadsTheBodyAndItsLooks) {
    Result<WeaponDefinition> sword = FromJson(ValidSword());
    ASSERT_TRUE(sword.Ok()) << sword.Error();
    ASSERT_EQ(sword->parts.size(), 2u);
    const WeaponPart& blade = sword->parts[1];
    EXPECT_TRUE(blade.hurts);
    EXPECT_EQ(blade.collider.shape, WeaponColliderShape::Polygon);
    // The look is re-centred in a square sprite that holds it, strokes included.
    EXPECT_NEAR(blade.look.center.x, 0.85f, 1e-4f);
    // The blade spans x from 0.2 to 1.5, so its centre is 1.7 / 2 = 0.85; y runs from -0.1 to 0.1
    // and centres on 0.
    EXPECT_NEAR(blade.look.center.y, 0.0f, 1e-4f);
    // The longer side decides the square: 1.3 of width plus half of the 0.05 stroke at each end
    // makes 1.35.
    EXPECT_NEAR(blade.look.size, 1.35f, 1e-4f);
    // Drawing units are y down: the weapon's top corner (0.2, 0.1) goes up the picture.
    EXPECT_NEAR(blade.look.drawing->layers[0].points[2].y, -(0.1f / 1.35f), 1e-4f);

    // Mirroring negates x, which would reverse the winding of the outline, so the points are also
    // put in reverse order. The last corner (0.2, 0.1) becomes the first one, (-0.2, 0.1).
    WeaponCollider mirrored = blade.collider.Mirrored();
    EXPECT_EQ(mirrored.points.front().x, -0.2f);
    EXPECT_EQ(mirrored.points.front().y, 0.1f);
}

TEST(WeaponDefinition, BrokenFieldsNameTheFileAndTheField) {
    struct Case {
        const char* what;
        // Edits a valid record in place, and should break one rule only, as the whole message is
        // compared.
        std::function<void(json&)> breakIt;
        std::string error;
    };
    const std::string file = "data/Weapons/sword.json: ";
    // In these edits a braced list such as {5, 20} becomes a JSON array, while a list of pairs
    // that each start with a string becomes an object. The last case uses that to replace the
    // whole record. Limits of 5 to 20 fail because they leave out 0. The crossed outline has an
    // edge from (0, 0) to (1, 1) and another from (1, 0) to (0, 1), which meet at (0.5, 0.5).
    const std::vector<Case> cases = {
        {"mass out of range", [](json& j) { j["mass"] = 5; }, "mass: expected a number from 0.2 to 3, got 5"},
        {"no mass", [](json& j) { j.erase("mass"); }, "mass: missing (expected a number from 0.2 to 3)"},
        {"rest pose outside the limits", [](json& j) { j["limits"] = {5, 20}; },
         "limits: expected [min, max] around the rest pose: min 0 or less, max 0 or more"},
        {"misspelt field", [](json& j) { j["gripp"] = {0, 0}; },
         "gripp: unknown field (expected \"order\", \"comment\", \"mass\", \"linearDrag\", \"angularDrag\", "
         "\"grip\", \"limits\" or \"parts\")"},
        {"no parts", [](json& j) { j["parts"] = json::array(); }, "parts: expected at least one part"},
        {"nothing hurts", [](json& j) { j["parts"][1]["hurts"] = false; },
         "parts: no part hurts: mark the striking part with \"hurts\": true"},
        {"same part name twice", [](json& j) { j["parts"][1]["name"] = "handle"; },
         "parts[1].name: \"handle\" is used twice"},
        {"unknown collider shape", [](json& j) { j["parts"][0]["collider"]["shape"] = "cone"; },
         "parts[0].collider.shape: expected \"box\", \"circle\", \"capsule\" or \"polygon\", got \"cone\""},
        {"slanted capsule", [](json& j) { j["parts"][0]["collider"]["to"] = {0.1, 0.2}; },
         "parts[0].collider.to: a capsule runs horizontally or vertically (use a polygon for a slanted piece)"},
        {"crossed outline", [](json& j) { j["parts"][1]["collider"]["points"] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}}; },
         "parts[1].collider.points: the outline crosses itself or has no area"},
        {"bad layer", [](json& j) { j["parts"][0]["layers"][0]["radius"] = -1; },
         "parts[0].layers[0].radius: expected a number above 0, got -1"},
        {"invisible part", [](json& j) { j["parts"][0]["layers"] = json::array(); },
         "parts[0].layers: expected at least one layer, or the part is invisible"},
        {"random entry with a body", [](json& j) { j["order"] = 0; },
         "empty: the random entry (order 0) has no body: give it \"empty\": true"},
        {"empty weapon that is not the random entry", [](json& j) { j = {{"order", 3}, {"empty", true}}; },
         "empty: only the random entry (order 0) has no body"},
    };
    for (const Case& c : cases) {
        json broken = ValidSword();
        c.breakIt(broken);
        Result<WeaponDefinition> read = FromJson(broken);
        // These checks do not stop the loop, so one run reports every case that fails.
        EXPECT_FALSE(read.Ok()) << c.what;
        EXPECT_EQ(read.Error(), file + c.error) << c.what;
    }
}

TEST(WeaponCatalog, OrdersWithAHoleAreRefused) {
    test::TempDirectory tmp;
    tmp.Write("data/Weapons/random.json", R"({"order": 0, "empty": true})");
    tmp.Write("data/Weapons/sword.json", ValidSword().dump());
    tmp.Write("data/Weapons/axe.json", [] {
        json axe = ValidSword();
        // The orders present are 0, 1 and 3. The error is reported against the axe, the record
        // after the hole, and names 2 as the unused number.
        axe["order"] = 3;
        return axe.dump();
    }());
    DataFolder::SetRoot(tmp / "data");
    Result<std::vector<WeaponDefinition>> read = WeaponCatalog::Read("Weapons");
    // The root is reset before the assertion, which returns from the test on failure and would
    // otherwise leave later tests reading the temporary folder.
    DataFolder::SetRoot("");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(),
              "data/Weapons/axe.json: order: 3 leaves order 2 unused (the records of data/Weapons are numbered from 0 "
              "without gaps)");
}

} // namespace
} // namespace vf
