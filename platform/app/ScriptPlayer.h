// Plays timed input from a JSON file and prints JSON snapshots of named objects, for tests and for
// reproducing a report. The format is described in the README ("Input scripts"). It runs as a
// subsystem: inputs are fed at the start of the frame whose run time reaches their time, snapshots
// and screenshots are taken at the end of that frame.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/core/Subsystem.h"
#include "platform/input/Input.h"

namespace vf {

class GameObject;

struct ScriptEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Stick, Tap, Back, Key, PadButton, Dump, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double time = 0;      // seconds of run time (unscaled), when frame < 0
    int64_t frame = -1;   // or this frame number
    int finger = 0;
    Vector2 position;
    StickSide side = StickSide::Left;
    Vector2 stick;
    bool held = false;
    std::string target;              // Tap: object name; Screenshot: file; Key, PadButton: the key or button
    int pad = 0;                     // PadButton: 1 or 2
    double hold = 0;                 // Key, PadButton: seconds held (0 = one frame)
    std::vector<std::string> names;  // Dump: objects by name or path
    double every = 0;                // Dump: repeat period in seconds (0 = once)
    int count = 1;                   // Dump: how many snapshots
    std::string label;               // Dump: copied into the output line
};

class ScriptPlayer final : public Subsystem {
public:
    // Parses a script; errors name the file and the event (e.g. "run.json: events[3].touch: ...").
    static Result<std::vector<ScriptEvent>> Parse(const nlohmann::json& json, const std::string& fileName);
    static Result<std::vector<ScriptEvent>> Load(const std::string& path);

    struct Hooks {
        std::function<bool(GameObject*)> tap;                     // deliver a tap on a UI object
        std::function<void(const std::string&)> screenshot;       // save the next rendered frame
        std::function<void()> quit;                               // end the run
        std::function<void(GameObject*, nlohmann::ordered_json&)> describe; // add velocity etc.
        std::function<void(const std::string&, bool)> key;        // a keyboard key goes down or up
        std::function<void(int, const std::string&, bool)> pad;   // a gamepad's button goes down or up
    };

    ScriptPlayer(std::vector<ScriptEvent> events, Hooks hooks, std::FILE* out = stdout);

    void FrameBegin() override;
    void FrameEnd() override;
    // Keys and buttons still held count: a press is done when it has been let go.
    bool Finished() const {
        return events_.empty() && pendingDumps_.empty() && atFrameEnd_.empty() && releases_.empty();
    }

    // A snapshot line of the named objects, as printed for "dump".
    static nlohmann::ordered_json Snapshot(const std::vector<std::string>& names, const std::string& label,
                                           const Hooks& hooks);
    // Finds an object by name or by a path of names from a root ("Perso 2/Corps1"), inactive
    // objects included.
    static GameObject* FindObject(const std::string& nameOrPath);

private:
    bool Due(const ScriptEvent& e) const;
    void Fire(const ScriptEvent& e);

    struct PendingDump {
        ScriptEvent event;
        int left;
        double nextTime;
        int64_t nextFrame;
    };

    std::vector<ScriptEvent> events_;
    Hooks hooks_;
    std::FILE* out_;
    struct Release {
        ScriptEvent press;
        double time;   // let go in the first frame at or after this run time,
        int64_t frame; // and after this frame
    };
    void Press(const ScriptEvent& e, bool down);

    std::vector<PendingDump> pendingDumps_;
    std::vector<Release> releases_;
    std::vector<ScriptEvent> atFrameEnd_;
    bool backDown_ = false;
    VirtualStick sticks_[2];
    bool scriptHeld_[2] = {false, false};
};

} // namespace vf
