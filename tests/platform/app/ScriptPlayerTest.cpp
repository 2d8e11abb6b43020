/*
 * Checks scripted input on its way from JSON text to its effect on the running game. Parse turns a
 * document into a list of events, or into one error naming the file and the event at fault. A
 * ScriptPlayer added to the Runtime then acts on the events as Tick moves the time on: touches and
 * sticks show up in Input, key and pad presses go out through hooks, and snapshots are written as
 * lines of JSON. Input is reached through static calls and outlives a single test, so the tests
 * that feed it reset it at their start and end.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/app/EventPump.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace vf {
namespace {

std::vector<ScriptEvent> ParseOk(const char* text) {
    auto parsed = ScriptPlayer::Parse(nlohmann::json::parse(text), "run.json");
    // An ASSERT would not compile here, since it returns without a value and this function has one
    // to give. After a failure the empty list keeps the caller from reading a value that is not
    // there.
    EXPECT_TRUE(parsed.Ok()) << parsed.Error();
    return parsed.Ok() ? parsed.Value() : std::vector<ScriptEvent>{};
}

TEST(ScriptPlayerTest, ErrorsNameTheFileAndTheEvent) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The document may be a bare list or an object with an "events" list, and both report a
    // position as events[i]. The index is that of the event at fault: {"t":0} names no action, so
    // events[0] is blamed although another event follows it. The limit 2147483647 is the highest
    // 32-bit signed number, which 1e10 and 1e30 exceed.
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
                   Case{R"([{"t":1,"back":"yes"}])", "run.json: events[0].back: expected true"},
                   Case{R"([{"t":1,"key":"q"}])", "run.json: events[0].key: expected one of w, a, s, d,"},
                   Case{R"([{"t":1,"key":"space","hold":0}])", "run.json: events[0].hold: expected seconds above 0"},
                   Case{R"([{"t":1,"pad":3,"button":"a"}])", "run.json: events[0].pad: expected a gamepad number from 1 to 2, got 3"},
                   Case{R"([{"t":1,"pad":1,"button":"x"}])", "run.json: events[0].button: expected one of a, b, start,"},
                   Case{R"([{"t":1,"pad":1}])", "run.json: events[0].button: expected one of"}}) {
        SCOPED_TRACE(c.json);
        auto parsed = ScriptPlayer::Parse(nlohmann::json::parse(c.json), "run.json");
        ASSERT_FALSE(parsed.Ok());
        // Searching backwards from position 0 can match only at the very start, so this compares a
        // beginning. Rows such as "expected one of w, a, s, d," can therefore leave out the rest
        // of the names.
        EXPECT_EQ(parsed.Error().rfind(c.error, 0), 0u) << parsed.Error();
    }
}

TEST(ScriptPlayerTest, WholeNumbersMayBeWrittenWithAZeroFraction) {
    // The value counts and not its spelling: 4.0 becomes frame 4, while 2.5 is refused in the
    // table above.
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
    // A child that is switched off: the dump has to find it by its path "Perso 2/Corps1" all the
    // same and report the x position 3.
    GameObject* part = GameObject::Create("Corps1", root->transform());
    part->transform()->SetPosition({3, 4, 0});
    part->SetActive(false);

    // The snapshots go to a temporary file that the system deletes when it is closed.
    std::FILE* out = std::tmpfile();
    // The times fit ticks of 0.1 s, so five ticks reach the last event. The dump is due at 0.3
    // and, with "every" 0.1 and "count" 2, once more at 0.4, which makes two lines from different
    // frames.
    auto events = ParseOk(R"([
        {"t": 0.1, "touch": "down", "finger": 2, "x": 100, "y": 50},
        {"t": 0.2, "stick": "right", "x": 0, "y": 1},
        {"t": 0.3, "dump": ["Perso 2/Corps1", "missing"], "label": "a", "every": 0.1, "count": 2},
        {"t": 0.5, "stick": "right", "x": 0, "y": 0}
    ])");
    bool quit = false;
    ScriptPlayer::Hooks hooks;
    hooks.quit = [&] { quit = true; };
    // The Runtime owns the player from here on, so the reference is good for as long as rt lives.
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

    // The player left the position at the end of the file; going back to the start is also what
    // allows reading after writing on the same stream.
    std::rewind(out);
    // Must be long enough for a whole snapshot, since a line read in two parts would not parse as
    // JSON.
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
    // An object that cannot be found keeps its entry, marked as not found, instead of being left
    // out of the snapshot.
    EXPECT_FALSE(lines[0]["objects"]["missing"]["found"].get<bool>());
    EXPECT_GT(lines[1]["frame"].get<int>(), lines[0]["frame"].get<int>());
    // The script has no quit event, so merely running out of events must not call the hook.
    EXPECT_FALSE(quit);
    InputFeed::Reset();
}

TEST(ScriptPlayerTest, KeysAndPadButtonsPressWhatAPersonsWouldForAFrameOrTheirHold) {
    Runtime rt;
    InputFeed::Reset();
    auto& pump = rt.Add(std::make_unique<EventPump>(nullptr)); // headless: presses apply at once
    ScriptPlayer::Hooks hooks;
    // The player only names a key or button and says whether it goes down or up; the pump turns
    // that into input. Both are owned by rt, so the captured reference stays valid while the hooks
    // can be called.
    hooks.key = [&](const std::string& key, bool down) { pump.ScriptKey(key, down); };
    hooks.pad = [&](int pad, const std::string& button, bool down) { pump.ScriptPadButton(pad, button, down); };
    // A press without "hold" is let go in the next frame: space goes down at 0.1 and up at 0.2.
    // The left arrow is due to be let go at 0.2 + 0.25 = 0.45, so it is still down in the tick at
    // 0.4 and up in the one at 0.5.
    auto& player = rt.Add(std::make_unique<ScriptPlayer>(ParseOk(R"([
        {"t": 0.1, "key": "space"},
        {"t": 0.2, "key": "left", "hold": 0.25},
        {"t": 0.3, "pad": 2, "button": "a"},
        {"t": 0.4, "pad": 1, "button": "up"},
        {"t": 0.6, "key": "escape"}
    ])"), hooks, nullptr));
    // Bound once and read after later ticks, which works because Stick refers to the live state; a
    // copy would go on showing the sticks as they were before the first tick.
    const VirtualStick& left = Input::Stick(StickSide::Left);
    const VirtualStick& right = Input::Stick(StickSide::Right);

    rt.Tick(0.1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Confirm, 1)) << "Space is player 1's Confirm";
    EXPECT_FALSE(Input::GetKey(Key::Confirm, 2));
    EXPECT_EQ(Input::lastInputKind(), InputKind::Keyboard);
    rt.Tick(0.1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Confirm, 1)) << "let go the frame after";
    EXPECT_TRUE(right.held) << "an arrow key is the right stick";
    EXPECT_EQ(right.direction, (Vector2{-1, 0}));
    rt.Tick(0.1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Confirm, 2)) << "the second pad's A is player 2's Confirm";
    EXPECT_EQ(Input::lastInputKind(), InputKind::Gamepad);
    EXPECT_TRUE(right.held) << "held on for its 0.25 s";
    rt.Tick(0.1);
    EXPECT_TRUE(left.held) << "the first pad's d-pad is the left stick";
    EXPECT_EQ(left.direction, (Vector2{0, 1}));
    EXPECT_FALSE(player.Finished()) << "keys still held";
    rt.Tick(0.1);
    EXPECT_FALSE(right.held);
    EXPECT_FALSE(left.held);
    rt.Tick(0.1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back, 0)) << "Escape belongs to nobody";
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    // Escape went down in the tick before and has no "hold", so this tick lets it go and leaves
    // nothing pending.
    rt.Tick(0.1);
    EXPECT_TRUE(player.Finished());
    InputFeed::Reset();
}

} // namespace
} // namespace vf
