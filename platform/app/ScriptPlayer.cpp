/*
 * Turns a JSON list into timed events and plays them against the running frames. Parsing checks
 * each event and stops at the first bad one, so a script is taken whole or refused. FrameBegin
 * lets go of what is due for release, fires the events that are due and then applies the sticks.
 * Dumps, screenshots and quits fired there wait in a queue that FrameEnd empties, so they see the
 * frame after its input has taken effect. Keys, taps, screenshots and quitting reach the program
 * through hooks, and an unset hook is skipped.
 */
#include "platform/app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/EventPump.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace vf {
namespace {

constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// A whole number from low to high: 12 and 12.0 are, 1.5 and 1e30 (past the range) are not.
bool ReadWhole(const nlohmann::json& v, int64_t low, int64_t high, int64_t& out) {
    // Unsigned values are tested first because the library's is_number_integer is true for them
    // too. Comparing before the cast keeps a value above the int64_t range from turning negative.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(high)) return false;
        out = static_cast<int64_t>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is checked before the cast, since converting a double that does not fit is
        // undefined. Writing the test as a negation makes NaN fail as well.
        if (!(d >= static_cast<double>(low) && d <= static_cast<double>(high)) || std::floor(d) != d) return false;
        out = static_cast<int64_t>(d);
    } else {
        return false;
    }
    return out >= low && out <= high;
}

// Reads the timing first, then looks for the field that names the kind of event, in the order
// touch, stick, tap, key, pad, back, dump, screenshot, quit. The first one found decides, and
// fields that kind does not use are ignored without an error.
Result<ScriptEvent> ParseEvent(const nlohmann::json& j, const std::string& where) {
    ScriptEvent e;
    if (!j.is_object()) return Fail(where + ": expected an object");
    auto number = [&](const char* key, double& out) -> bool {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return false;
        out = it->get<double>();
        return true;
    };
    // The field's value as a whole number, or an error naming the field, the range and the value.
    auto whole = [&](const char* key, int64_t low, int64_t high, const char* what, int64_t& out) -> std::string {
        // at() throws when the key is missing, so callers make sure the field is there first.
        const nlohmann::json& v = j.at(key);
        if (ReadWhole(v, low, high, out)) return "";
        return where + "." + key + ": expected " + what + " from " + std::to_string(low) + " to " + std::to_string(high) +
               ", got " + v.dump();
    };
    // An action field ("back": true) only says the event is one: false would ask for nothing.
    auto action = [&](const char* key) -> std::string {
        // The comparison is with the JSON value true, so 1 and "true" are refused like false.
        if (j.at(key) == true) return "";
        return where + "." + key + ": expected true (an event that is to do nothing is left out instead)";
    };
    double t = 0;
    // With both fields present "frame" wins and "t" is not read. A frame of 0 or more is what
    // later marks the event as frame-numbered.
    if (j.contains("frame")) {
        if (auto error = whole("frame", 0, kIntMax, "a whole frame number", e.frame); !error.empty()) return Fail(error);
    } else if (j.contains("t")) {
        if (!number("t", t) || t < 0) return Fail(where + ".t: expected seconds");
        e.time = t;
    } else {
        return Fail(where + ": needs \"t\" (seconds) or \"frame\"");
    }
    // Leaves the output as it was unless both coordinates are numbers.
    auto point = [&](Vector2& out) -> bool {
        double x, y;
        if (!number("x", x) || !number("y", y)) return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    if (auto it = j.find("touch"); it != j.end()) {
        std::string phase = it->is_string() ? it->get<std::string>() : "";
        int64_t finger = 1;
        if (j.contains("finger")) {
            if (auto error = whole("finger", 0, kIntMax, "a whole finger number", finger); !error.empty()) return Fail(error);
        }
        e.finger = static_cast<int>(finger);
        if (phase == "down") e.kind = ScriptEvent::Kind::TouchDown;
        else if (phase == "move") e.kind = ScriptEvent::Kind::TouchMove;
        else if (phase == "up") e.kind = ScriptEvent::Kind::TouchUp;
        else return Fail(where + ".touch: expected \"down\", \"move\" or \"up\"");
        // point() is called before the kind is looked at, so an "up" that does give a position has
        // it stored; only the error is waived for "up".
        if (!point(e.position) && e.kind != ScriptEvent::Kind::TouchUp)
            return Fail(where + ": a touch needs \"x\" and \"y\" (screen pixels, y up)");
        return e;
    }
    if (auto it = j.find("stick"); it != j.end()) {
        std::string side = it->is_string() ? it->get<std::string>() : "";
        if (side == "left") e.side = StickSide::Left;
        else if (side == "right") e.side = StickSide::Right;
        else return Fail(where + ".stick: expected \"left\" or \"right\"");
        if (!point(e.stick)) return Fail(where + ": a stick needs \"x\" and \"y\"");
        // Without "held", a stick pushed in some direction counts as held and x 0, y 0 lets it go.
        // An explicit "held": true keeps a centred stick under the script's control.
        e.held = e.stick.SqrMagnitude() > 0;
        if (auto h = j.find("held"); h != j.end()) {
            if (!h->is_boolean()) return Fail(where + ".held: expected true or false");
            e.held = h->get<bool>();
        }
        e.kind = ScriptEvent::Kind::Stick;
        return e;
    }
    if (auto it = j.find("tap"); it != j.end()) {
        if (!it->is_string()) return Fail(where + ".tap: expected an object name");
        e.kind = ScriptEvent::Kind::Tap;
        e.target = it->get<std::string>();
        return e;
    }
    // How long a key or button stays down: one frame unless "hold" says seconds.
    auto hold = [&](double& out) -> std::string {
        // A missing "hold" leaves the 0 that means one frame, while writing 0 in the script is an
        // error.
        if (!j.contains("hold")) return "";
        if (!number("hold", out) || !(out > 0)) return where + ".hold: expected seconds above 0";
        return "";
    };
    if (auto it = j.find("key"); it != j.end()) {
        if (!it->is_string() || !EventPump::IsKeyName(it->get<std::string>()))
            return Fail(where + ".key: expected one of w, a, s, d, up, down, left, right, space, enter, escape, p");
        e.kind = ScriptEvent::Kind::Key;
        e.target = it->get<std::string>();
        if (auto error = hold(e.hold); !error.empty()) return Fail(error);
        return e;
    }
    if (auto it = j.find("pad"); it != j.end()) {
        int64_t pad = 0;
        if (auto error = whole("pad", 1, EventPump::kScriptPads, "a gamepad number", pad); !error.empty()) return Fail(error);
        auto button = j.find("button");
        if (button == j.end() || !button->is_string() || !EventPump::IsPadButtonName(button->get<std::string>()))
            return Fail(where + ".button: expected one of a, b, start, back, up, down, left, right");
        e.kind = ScriptEvent::Kind::PadButton;
        e.pad = static_cast<int>(pad);
        e.target = button->get<std::string>();
        if (auto error = hold(e.hold); !error.empty()) return Fail(error);
        return e;
    }
    if (j.contains("back")) {
        if (auto error = action("back"); !error.empty()) return Fail(error);
        e.kind = ScriptEvent::Kind::Back;
        return e;
    }
    if (auto it = j.find("dump"); it != j.end()) {
        e.kind = ScriptEvent::Kind::Dump;
        if (it->is_string()) e.names.push_back(it->get<std::string>());
        else if (it->is_array()) {
            for (const auto& n : *it) {
                if (!n.is_string()) return Fail(where + ".dump: expected object names");
                e.names.push_back(n.get<std::string>());
            }
        } else {
            return Fail(where + ".dump: expected an object name or a list of names");
        }
        double every = 0;
        int64_t count = 1;
        // A period of 0 is accepted and gives one snapshot per frame until "count" is used up, so
        // count 3 without "every" covers three frames in a row.
        if (j.contains("every") && (!number("every", every) || every < 0))
            return Fail(where + ".every: expected seconds");
        if (j.contains("count")) {
            if (auto error = whole("count", 1, kIntMax, "a whole number of snapshots", count); !error.empty())
                return Fail(error);
        }
        e.every = every;
        e.count = static_cast<int>(count);
        if (auto l = j.find("label"); l != j.end()) {
            if (!l->is_string()) return Fail(where + ".label: expected a text");
            e.label = l->get<std::string>();
        }
        return e;
    }
    if (auto it = j.find("screenshot"); it != j.end()) {
        if (!it->is_string()) return Fail(where + ".screenshot: expected a file name");
        e.kind = ScriptEvent::Kind::Screenshot;
        e.target = it->get<std::string>();
        return e;
    }
    if (j.contains("quit")) {
        if (auto error = action("quit"); !error.empty()) return Fail(error);
        e.kind = ScriptEvent::Kind::Quit;
        return e;
    }
    return Fail(where + ": unknown event (expected touch, stick, tap, back, key, pad, dump, screenshot or quit)");
}

} // namespace

// Accepts either a bare list or an object with the list under "events". The index in an error is
// the event's place in the file, counted from 0, because sorting comes afterwards.
Result<std::vector<ScriptEvent>> ScriptPlayer::Parse(const nlohmann::json& json, const std::string& fileName) {
    const nlohmann::json* list = &json;
    if (json.is_object()) {
        auto it = json.find("events");
        if (it == json.end()) return Fail(fileName + ": expected an \"events\" list");
        list = &*it;
    }
    if (!list->is_array()) return Fail(fileName + ": events: expected a list");
    std::vector<ScriptEvent> events;
    for (size_t i = 0; i < list->size(); ++i) {
        auto e = ParseEvent((*list)[i], fileName + ": events[" + std::to_string(i) + "]");
        if (!e.Ok()) return Fail(e.Error());
        events.push_back(std::move(e.Value()));
    }
    // Frame-numbered and timed events stay in file order among equals.
    std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
        if ((a.frame >= 0) != (b.frame >= 0)) return false;
        return a.frame >= 0 ? a.frame < b.frame : a.time < b.time;
    });
    return events;
}

Result<std::vector<ScriptEvent>> ScriptPlayer::Load(const std::string& path) {
    auto json = JsonReader::ReadFile(path);
    if (!json.Ok()) return Fail(json.Error());
    return Parse(json.Value(), path);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, Hooks hooks, std::FILE* out)
    : events_(std::move(events)), hooks_(std::move(hooks)), out_(out) {}

// An event is due at or after its moment, so one whose exact frame or time was passed over still
// fires. The small tolerance absorbs rounding in summed frame times: 0.1 added ten times gives
// slightly less than 1, and an event at t 1 is still due then.
bool ScriptPlayer::Due(const ScriptEvent& e) const {
    Runtime& rt = Runtime::Current();
    if (e.frame >= 0) return rt.frameCount() >= e.frame;
    return rt.unscaledTime() + 1e-9 >= e.time;
}

void ScriptPlayer::Fire(const ScriptEvent& e) {
    switch (e.kind) {
    case ScriptEvent::Kind::TouchDown: InputFeed::TouchDown(e.finger, e.position); break;
    case ScriptEvent::Kind::TouchMove: InputFeed::TouchMove(e.finger, e.position); break;
    case ScriptEvent::Kind::TouchUp: {
        // An "up" without a position lifts the finger where it is.
        Vector2 p = e.position;
        for (const Touch& t : Input::touches())
            if (t.fingerId == e.finger && e.position == Vector2{}) p = t.position;
        InputFeed::TouchUp(e.finger, p);
        break;
    }
    case ScriptEvent::Kind::Stick:
        // Only stores the state; FrameBegin hands it to the input once all due events have fired.
        // Of two events for the same side in one frame, the later one counts.
        sticks_[static_cast<int>(e.side)] = {e.stick, e.held};
        // A scripted stick stands for a gamepad's.
        if (e.held) InputFeed::NoteUse(InputKind::Gamepad);
        break;
    case ScriptEvent::Kind::Back:
        // The key stays down for this frame, and backDown_ makes the next FrameBegin let it go.
        InputFeed::SetKey(Key::Back, true);
        backDown_ = true;
        break;
    case ScriptEvent::Kind::Key:
    case ScriptEvent::Kind::PadButton: {
        Press(e, true);
        Runtime& rt = Runtime::Current();
        // Records the earliest moment of letting go. A press at 2.0 s with hold 0.5 ends in the
        // first frame at or after 2.5 s; with hold 0 the time is already reached and the frame
        // number alone delays it to the next frame.
        releases_.push_back({e, rt.unscaledTime() + e.hold, rt.frameCount()});
        break;
    }
    case ScriptEvent::Kind::Tap: {
        GameObject* go = GameObject::Find(e.target);
        InputFeed::NoteUse(InputKind::Pointer); // a tap stands for a finger
        // A tap that finds no target or is refused only logs a warning, and the script plays on.
        if (!go) Log::Warning("Script: tap on '" + e.target + "': no active object of that name");
        else if (hooks_.tap && !hooks_.tap(go)) Log::Warning("Script: tap on '" + e.target + "' was not delivered");
        break;
    }
    case ScriptEvent::Kind::Dump:
    case ScriptEvent::Kind::Screenshot:
    case ScriptEvent::Kind::Quit: atFrameEnd_.push_back(e); break;
    }
}

void ScriptPlayer::Press(const ScriptEvent& e, bool down) {
    if (e.kind == ScriptEvent::Kind::Key && hooks_.key) hooks_.key(e.target, down);
    if (e.kind == ScriptEvent::Kind::PadButton && hooks_.pad) hooks_.pad(e.pad, e.target, down);
}

// Releases come before new events on purpose: a key let go and pressed again in the same frame
// ends up down, where the other order would lift the new press at once.
void ScriptPlayer::FrameBegin() {
    if (backDown_) {
        InputFeed::SetKey(Key::Back, false);
        backDown_ = false;
    }
    Runtime& rt = Runtime::Current();
    std::erase_if(releases_, [&](const Release& r) {
        // Both conditions must hold, so even a very short hold lasts until a later frame than the
        // press.
        if (rt.frameCount() <= r.frame || rt.unscaledTime() + 1e-9 < r.time) return false;
        Press(r.press, false);
        return true;
    });
    // Events are few: every frame, fire all that are due, in file order among equals.
    std::vector<ScriptEvent> due;
    // Due events are taken out of the list before any is fired, so the hooks called by Fire never
    // run while events_ is being changed.
    std::erase_if(events_, [&](const ScriptEvent& e) {
        if (!Due(e)) return false;
        due.push_back(e);
        return true;
    });
    for (const ScriptEvent& e : due) Fire(e);
    // Scripted sticks win over the keyboard and gamepads while they are held.
    for (int s = 0; s < 2; ++s) {
        auto side = static_cast<StickSide>(s);
        if (sticks_[s].held) InputFeed::SetStick(side, sticks_[s].direction, true);
        else if (scriptHeld_[s]) InputFeed::SetStick(side, {}, false); // let go of what the script held
        // Remembers the state for the next frame, so a stick is let go once, and a side the script
        // never held is left to the other inputs.
        scriptHeld_[s] = sticks_[s].held;
    }
}

void ScriptPlayer::FrameEnd() {
    Runtime& rt = Runtime::Current();
    for (auto& e : atFrameEnd_) {
        if (e.kind == ScriptEvent::Kind::Dump) {
            // The first snapshot is due now, so the loop below prints it in the same frame as the
            // event.
            pendingDumps_.push_back({e, e.count, rt.unscaledTime(), rt.frameCount()});
        } else if (e.kind == ScriptEvent::Kind::Screenshot) {
            if (hooks_.screenshot) hooks_.screenshot(e.target);
        } else if (e.kind == ScriptEvent::Kind::Quit) {
            if (hooks_.quit) hooks_.quit();
        }
    }
    atFrameEnd_.clear();
    for (auto& d : pendingDumps_) {
        bool due = d.event.every > 0 ? rt.unscaledTime() + 1e-9 >= d.nextTime : true;
        if (!due || d.left <= 0) continue;
        auto line = Snapshot(d.event.names, d.event.label, hooks_);
        std::fputs((line.dump() + "\n").c_str(), out_);
        // Flushing after each line lets a reader on a pipe see it at once, and keeps it if the run
        // later crashes.
        std::fflush(out_);
        --d.left;
        // Counts on from the planned time, so late frames do not add up: with "every" 0.5 from 2.0
        // s, a snapshot taken at 2.51 s is still followed by one due at 3.0 s. A dump prints at
        // most one line per frame, so missed ones are made up in the frames after.
        d.nextTime += d.event.every;
    }
    std::erase_if(pendingDumps_, [](const PendingDump& d) { return d.left <= 0; });
}

// A plain name matches an object at any depth, the first in the runtime's list. In a path the part
// before the first slash must name a root: "Perso 2/Corps1" looks for the root "Perso 2" and asks
// its transform for "Corps1". If that fails, the search goes on with other roots of the same name.
GameObject* ScriptPlayer::FindObject(const std::string& nameOrPath) {
    Runtime& rt = Runtime::Current();
    size_t slash = nameOrPath.find('/');
    for (GameObject* go : rt.objects()) {
        // An object already asked to be destroyed counts as gone, so a replacement with the same
        // name can be found.
        if (go->IsDestroyRequested()) continue;
        if (slash == std::string::npos) {
            if (go->name() == nameOrPath) return go;
        } else if (!go->transform()->parent() && go->name() == nameOrPath.substr(0, slash)) {
            if (Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

// The ordered JSON type keeps fields in the order they are set here, so lines from different runs
// can be compared as text.
nlohmann::ordered_json ScriptPlayer::Snapshot(const std::vector<std::string>& names, const std::string& label,
                                              const Hooks& hooks) {
    Runtime& rt = Runtime::Current();
    nlohmann::ordered_json line;
    line["dump"] = label;
    line["frame"] = rt.frameCount();
    line["step"] = rt.fixedStepCount();
    line["time"] = rt.time();
    line["scene"] = rt.scenes().activeSceneIndex();
    // Starts as an empty object, so a dump without names prints {} and not null.
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    for (const auto& name : names) {
        nlohmann::ordered_json o;
        GameObject* go = FindObject(name);
        if (!go) {
            // A missing object is reported under its name, so a reader can tell it from one that
            // was not asked for.
            o["found"] = false;
        } else {
            Vector3 p = go->transform()->position();
            o["found"] = true;
            o["active"] = go->activeInHierarchy();
            o["pos"] = {p.x, p.y};
            o["rot"] = go->transform()->eulerZ();
            if (hooks.describe) hooks.describe(go, o);
        }
        // The key is the name or path as the script wrote it; a name listed twice appears once.
        objects[name] = o;
    }
    line["objects"] = objects;
    return line;
}

} // namespace vf
