// The fighter's data files (data/Fighter): read strictly, every problem named by file and field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/hits/CombatTuning.h"
#include "core/rig/RigTuning.h"
#include "platform/core/JsonReader.h"

namespace vf {
namespace {

using nlohmann::json;

// Reads the file anew on every call, so a caller may damage its copy freely. A failed read is
// reported as a test failure and yields a null value instead of stopping here.
json Shipped(const char* file) {
    Result<json> read = JsonReader::ReadFile(std::string(VEXFOLD_SOURCE_DATA_DIR) + "/Fighter/" + file);
    EXPECT_TRUE(read) << read.Error();
    return read ? *read : json();
}

// One way to spoil a good file. The edit works in place on a fresh copy, and the rest of the
// document stays valid, so the expected error can only come from that edit.
struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    std::string error; // the start of the message: a list of known fields may follow
};

// Lookup works field by field: hammer has its own damage and pushHead, while its pushWeapon falls
// through to the defaults. A name that is not in the file gets the defaults whole rather than an
// error.
TEST(TuningFiles, TheShippedCombatTuningGivesEachWeaponItsOwnValuesOverTheDefaults) {
    Result<CombatTuning> combat = CombatTuning::FromJson(Shipped("Combat.json"), "Combat.json");
    ASSERT_TRUE(combat) << combat.Error();
    EXPECT_FLOAT_EQ(combat->For("hammer").damage, 0.03256f);
    EXPECT_FLOAT_EQ(combat->For("hammer").pushHead, 1.4f);
    EXPECT_FLOAT_EQ(combat->For("hammer").pushWeapon, combat->defaults.pushWeapon) << "unset values are the defaults";
    EXPECT_FLOAT_EQ(combat->For("no such weapon").damage, combat->defaults.damage);
}

// The edits rely on operator[] adding a key that does not exist, which is how the misspelt and
// unknown fields get into the document.
TEST(TuningFiles, CombatTuningErrorsNameTheFieldOfEveryProblem) {
    const Case cases[] = {
        {"misspelt default", [](json& j) { j["defaults"]["dammage"] = 0.1; },
         "Combat.json: defaults.dammage: unknown field (expected \"damage\", "},
        {"unknown part", [](json& j) { j["weapon"] = json::object(); }, "Combat.json: weapon: unknown field"},
        {"damage past full health", [](json& j) { j["weapons"]["hammer"]["damage"] = 1.5; },
         "Combat.json: weapons.hammer.damage: expected a number from 0 to 1 (health runs from 1 to 0), got 1.5"},
        {"no defaults", [](json& j) { j.erase("defaults"); }, "Combat.json: defaults: missing (expected a value)"},
        {"two problems, both said",
         [](json& j) {
             // Both faults must appear in one message, each on its own line. A reader that stopped
             // at the first would report the axe and hide the knife.
             j["weapons"]["axe"]["pushHed"] = 1;
             j["weapons"]["knife"]["damage"] = "high";
         },
         "Combat.json: weapons.axe.pushHed: unknown field (expected \"damage\", \"pushWeapon\", \"pushHead\", "
         "\"pushLimb\" or \"pushWeakPoint\")\nCombat.json: weapons.knife.damage: expected a number from 0 to 1 (health "
         "runs from 1 to 0), got \"high\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = Shipped("Combat.json");
        c.breakIt(doc);
        Result<CombatTuning> combat = CombatTuning::FromJson(doc, "Combat.json");
        ASSERT_FALSE(combat.Ok());
        // Only as many characters as the case gives are compared, so the list of known fields may
        // grow without breaking the cases that stop before it. A message shorter than expected
        // still fails.
        EXPECT_EQ(combat.Error().substr(0, c.error.size()), c.error) << combat.Error();
    }
}

TEST(TuningFiles, RigErrorsNameTheFieldOfEveryProblem) {
    // Checked first, because every case below assumes that the unedited file has no errors of its
    // own.
    ASSERT_TRUE(RigTuning::FromJson(Shipped("Rig.json"), "Rig.json")) << "the shipped rig reads";
    // The cases cover more than spelling. A mass of exactly 0 is refused, since the limit is above
    // 0. A joint must name a part that exists, and two parts may not share a name; both need the
    // parts looked at together.
    const Case cases[] = {
        {"misspelt optional value", [](json& j) { j["limbDrgg"] = j["limbDrag"]; },
         "Rig.json: limbDrgg: unknown field (expected \"comment\", "},
        {"misspelt part field", [](json& j) { j["parts"][5]["secondLayr"] = true; },
         "Rig.json: parts[5].secondLayr: unknown field (expected \"name\", \"from\", \"to\", "},
        {"misspelt joint field", [](json& j) { j["joints"][0]["limit"] = {-10, 10}; },
         "Rig.json: joints[0].limit: unknown field"},
        {"misspelt shield field", [](json& j) { j["shield"]["grow"] = 1; }, "Rig.json: shield.grow: unknown field"},
        {"massless part", [](json& j) { j["parts"][2]["massKg"] = 0; },
         "Rig.json: parts[2].massKg: expected a number above 0, got 0"},
        {"joint to no part", [](json& j) { j["joints"][0]["connectedTo"] = "Corps3"; },
         "Rig.json: joints[0].connectedTo: no part named \"Corps3\""},
        {"part used twice", [](json& j) { j["parts"][1]["name"] = "Corps2"; },
         "Rig.json: parts[1].name: \"Corps2\" is used twice"},
        {"two problems, both said",
         [](json& j) {
             // A bad value and a missing one in different sections. The error for the part must
             // not keep the charge bar from being read and reported too.
             j["parts"][0]["radius"] = -1;
             j["chargeBar"].erase("heightAboveChest");
         },
         "Rig.json: parts[0].radius: expected a number above 0, got -1\n"
         "Rig.json: chargeBar.heightAboveChest: missing (expected a number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = Shipped("Rig.json");
        c.breakIt(doc);
        Result<RigTuning> rig = RigTuning::FromJson(doc, "Rig.json");
        // Stops before the message is read, as a result that succeeded has no error to compare.
        ASSERT_FALSE(rig.Ok());
        EXPECT_EQ(rig.Error().substr(0, c.error.size()), c.error) << rig.Error();
    }
}

} // namespace
} // namespace vf
