#include <gtest/gtest.h>

#include <cstdio>

#include "platform/app/ScriptPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace vf {
namespace {

std::vector<ScriptEvent> ParseOk(const char* text) {
    auto parsed = ScriptPlayer::Parse(nlohmann::json::parse(text), "run.json");
    EXPECT_TRUE(parsed.Ok()) << parsed.Error();
    return parsed.Ok() ? parsed.Value() : std::vector<ScriptEvent>{};
}

TEST(ScriptPlayerTest, ErrorsNameTheFileAndTheEvent) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (Case c : {Case{R"([{"touch":"down","x":1,"y":2}])", "run.json: events[0]: needs \"t\" (seconds) or \"frame\""},
                   Case{R"([{"t":1,"touch":"press","x":1,"y":2}])", "run.json: events[0].touch: expected \"down\", \"move\" or \"up\""},
                   Case{R"([{"t":0},{"t":1,"stick":"up","x":0,"y":1}])", "run.json: events[0]: unknown event"},
                   Case{R"({"events":[{"t":1,"quit":true},{"t":1,"stick":"middle","x":0,"y":1}]})", "run.json: events[1].stick: expected \"left\" or \"right\""},
                   Case{R"([{"t":1,"dump":[3]}])", "run.json: events[0].dump: expected object names"},
                   Case{R"({"steps":[]})", "run.json: expected an \"events\" list"},
                   // Whole numbers out of range or with a fraction, which used to wrap or truncate.
                   Case{R"([{"frame":1e30,"quit":true}])", "run.json: events[0].frame: expected a whole frame number from 0 to 2147483647, got 1e+30"},
                   Case{R"([{"frame":2.5,"quit":true}])", "run.json: events[0].frame: expected a whole frame number from 0 to 2147483647, got 2.5"},
                   Case{R"([{"frame":-1,"quit":true}])", "run.json: events[0].frame: expected a whole frame number from 0 to 2147483647, got -1"},
                   Case{R"([{"t":1,"quit":true},{"t":1,"dump":"Perso","count":1e10}])", "run.json: events[1].count: expected a whole number of snapshots from 1 to 2147483647, got 10000000000.0"},
                   Case{R"([{"t":1,"dump":"Perso","count":0}])", "run.json: events[0].count: expected a whole number of snapshots from 1 to 2147483647, got 0"},
                   Case{R"([{"t":1,"touch":"down","finger":1.5,"x":1,"y":2}])", "run.json: events[0].finger: expected a whole finger number from 0 to 2147483647, got 1.5"},
                   Case{R"([{"t":1,"dump":"Perso","label":3}])", "run.json: events[0].label: expected a text"},
                   // An action set to false asked for nothing, yet it used to act.
                   Case{R"([{"t":1,"quit":false}])", "run.json: events[0].quit: expected true"},
                   Case{R"([{"t":1,"back":false}])", "run.json: events[0].back: expected true"},
                   Case{R"([{"t":1,"back":"yes"}])", "run.json: events[0].back: expected true"}}) {
        SCOPED_TRACE(c.json);
        auto parsed = ScriptPlayer::Parse(nlohmann::json::parse(c.json), "run.json");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error().rfind(c.error, 0), 0u) << parsed.Error();
    }
}

TEST(ScriptPlayerTest, WholeNumbersMayBeWrittenWithAZeroFraction) {
    auto events = ParseOk(R"([{"frame": 4.0, "dump": "Perso", "count": 3.0}, {"t": 1, "touch": "down", "finger": 2.0, "x": 1, "y": 2}])");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 4);
    EXPECT_EQ(events[0].count, 3);
    EXPECT_EQ(events[1].finger, 2);
}

TEST(ScriptPlayerTest, FeedsInputOnTimeAndPrintsSnapshots) {
    Runtime rt;
    InputFeed::Reset();
    GameObject* root = GameObject::Create("Perso 2");
    GameObject* part = GameObject::Create("Corps1", root->transform());
    part->transform()->SetPosition({3, 4, 0});
    part->SetActive(false);

    std::FILE* out = std::tmpfile();
    auto events = ParseOk(R"([
        {"t": 0.1, "touch": "down", "finger": 2, "x": 100, "y": 50},
        {"t": 0.2, "stick": "right", "x": 0, "y": 1},
        {"t": 0.3, "dump": ["Perso 2/Corps1", "missing"], "label": "a", "every": 0.1, "count": 2},
        {"t": 0.5, "stick": "right", "x": 0, "y": 0}
    ])");
    bool quit = false;
    ScriptPlayer::Hooks hooks;
    hooks.quit = [&] { quit = true; };
    auto& player = rt.Add(std::make_unique<ScriptPlayer>(events, hooks, out));

    rt.Tick(0.1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    rt.Tick(0.1);
    EXPECT_TRUE(Input::Stick(StickSide::Right).held);
    EXPECT_EQ(Input::Stick(StickSide::Right).direction, (Vector2{0, 1}));
    rt.Tick(0.1);
    rt.Tick(0.1);
    rt.Tick(0.1);
    EXPECT_FALSE(Input::Stick(StickSide::Right).held) << "a zero vector lets go of the stick";
    EXPECT_TRUE(player.Finished());

    std::rewind(out);
    char line[4096];
    std::vector<nlohmann::json> lines;
    while (std::fgets(line, sizeof line, out)) lines.push_back(nlohmann::json::parse(line));
    std::fclose(out);
    ASSERT_EQ(lines.size(), 2u);
    auto obj = lines[0]["objects"]["Perso 2/Corps1"];
    EXPECT_EQ(lines[0]["dump"], "a");
    EXPECT_TRUE(obj["found"].get<bool>());
    EXPECT_FALSE(obj["active"].get<bool>()) << "inactive objects are still reported";
    EXPECT_FLOAT_EQ(obj["pos"][0].get<float>(), 3);
    EXPECT_FALSE(lines[0]["objects"]["missing"]["found"].get<bool>());
    EXPECT_GT(lines[1]["frame"].get<int>(), lines[0]["frame"].get<int>());
    EXPECT_FALSE(quit);
    InputFeed::Reset();
}

} // namespace
} // namespace vf
