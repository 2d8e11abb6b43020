/*
 * Gathers one frame of input from SDL events, held keys, gamepads and scripts and hands it to
 * InputFeed. FrameBegin works in a fixed order: reset the frame, drain the SDL queue, then rebuild
 * both sticks. Named keys and touches are fed as they change, while the sticks are recomputed from
 * what is held. A scripted key, or a headless scripted button, takes the same handlers as a real
 * one and refreshes the sticks at once. With a window, scripted buttons go to an SDL virtual pad
 * and come back through the queue.
 */
#include "platform/app/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {

constexpr int kTouchFingerBase = 1; // SDL finger ids are mapped to small numbers from here
// A quarter of full travel; a shorter deflection counts as a stick at rest.
constexpr float kPadDeadZone = 0.25f;
constexpr int kNewPadFrames = 10; // frames a scripted virtual pad is open before its presses go in

struct Named {
    const char* name;
    int code;
};

constexpr Named kScriptKeys[] = {
    {"w", SDL_SCANCODE_W},         {"a", SDL_SCANCODE_A},       {"s", SDL_SCANCODE_S},
    {"d", SDL_SCANCODE_D},         {"up", SDL_SCANCODE_UP},     {"down", SDL_SCANCODE_DOWN},
    {"left", SDL_SCANCODE_LEFT},   {"right", SDL_SCANCODE_RIGHT}, {"space", SDL_SCANCODE_SPACE},
    {"enter", SDL_SCANCODE_RETURN}, {"escape", SDL_SCANCODE_ESCAPE}, {"p", SDL_SCANCODE_P},
    {"f11", SDL_SCANCODE_F11},
};

constexpr Named kScriptButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},           {"b", SDL_CONTROLLER_BUTTON_B},
    {"start", SDL_CONTROLLER_BUTTON_START},   {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// Finds a script name by exact, case-sensitive match. SDL_CONTROLLER_BUTTON_A is 0, so callers
// must test for a result below 0, not for a zero one.
template <size_t N>
int CodeOf(const Named (&table)[N], const std::string& name) {
    for (const Named& entry : table)
        if (name == entry.name) return entry.code;
    return -1;
}

// SDL axes run from -32768 to 32767 with y growing downwards; this scales them to about -1 to 1
// and flips y so that up is positive. The dead zone applies to the length of the pair, not to each
// axis: (0.2, 0.2) has length 0.28 and passes, (0.2, 0) is dropped. What passes is not rescaled.
Vector2 PadAxis(SDL_GameController* pad, SDL_GameControllerAxis ax, SDL_GameControllerAxis ay) {
    Vector2 v{SDL_GameControllerGetAxis(pad, ax) / 32767.0f, -SDL_GameControllerGetAxis(pad, ay) / 32767.0f};
    return v.Magnitude() < kPadDeadZone ? Vector2{} : v;
}

// The button test is a callable, so a live SDL pad and a script's button array share this code.
// Opposite directions cancel to 0.
template <class Pressed>
Vector2 Dpad(Pressed pressed) {
    Vector2 v;
    if (pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) v.x -= 1;
    if (pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) v.x += 1;
    if (pressed(SDL_CONTROLLER_BUTTON_DPAD_UP)) v.y += 1;
    if (pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) v.y -= 1;
    return v;
}

template <class Held>
Vector2 Keys(Held held, SDL_Scancode left, SDL_Scancode right, SDL_Scancode up, SDL_Scancode down) {
    Vector2 v;
    if (held(left)) v.x -= 1;
    if (held(right)) v.x += 1;
    if (held(up)) v.y += 1;
    if (held(down)) v.y -= 1;
    return v;
}

bool IsStickKey(int scancode) {
    switch (scancode) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_RIGHT: return true;
    default: return false;
    }
}

bool IsDpad(int button) {
    return button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
           button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

// SDL finger ids are 64-bit; the remainder makes them small, so id 1000 becomes 1 + 3 = 4. The
// result depends on the id alone, which ties a finger's moves and release to its press.
int FingerIdFor(SDL_FingerID id) { return kTouchFingerBase + static_cast<int>(id % 997); }

} // namespace

bool EventPump::IsKeyName(const std::string& name) { return CodeOf(kScriptKeys, name) >= 0; }
bool EventPump::IsPadButtonName(const std::string& name) { return CodeOf(kScriptButtons, name) >= 0; }

// A failed start is logged and not fatal: pads_ stays empty and the other inputs go on working.
// Pads already plugged in are announced by SDL as added events, so Pump opens them like later
// ones.
EventPump::EventPump(GraphicsDevice* device) : device_(device) {
    if (!HasWindow()) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
}

// Handles are closed before the subsystem behind them is shut down. HasWindow asks the device, so
// the device must outlive this object.
EventPump::~EventPump() {
    for (void* pad : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    for (ScriptedPad& pad : scriptPads_)
        if (pad.joystick) SDL_JoystickClose(static_cast<SDL_Joystick*>(pad.joystick));
    if (HasWindow()) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool EventPump::HasWindow() const { return device_ && !device_->IsOffscreen(); }

// The reset comes first, since whatever Pump feeds in belongs to the new frame. The sticks come
// last, because polling refreshes the keyboard state, pad axes and pads_ they are read from.
void EventPump::FrameBegin() {
    InputFeed::BeginFrame();
    if (HasWindow()) Pump();
    if (HasWindow() || scripted_) UpdateSticks();
}

// Logical y runs down from the top and input y runs up, so a logical y of 0 becomes kScreenHeight.
// device_ is used unchecked: call this only with a window.
Vector2 EventPump::ToScreen(float windowX, float windowY) const {
    Vector2 logical = device_->WindowToLogical({windowX, windowY});
    return {logical.x, Input::kScreenHeight - logical.y};
}

void EventPump::HandleKey(int scancode, bool down) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: InputFeed::SetKey(Key::Back, down); break;
    case SDL_SCANCODE_F11:
        // Acts on the press alone; toggling on the release as well would switch straight back.
        if (down && HasWindow()) device_->ToggleFullscreen();
        InputFeed::SetKey(Key::Fullscreen, down);
        break;
    case SDL_SCANCODE_P: InputFeed::SetKey(Key::Pause, down); break;
    case SDL_SCANCODE_SPACE: InputFeed::SetKey(Key::Confirm, down, 1); break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: InputFeed::SetKey(Key::Confirm, down, 2); break;
    default:
        // Steering keys are only noted as keyboard use here, because UpdateSticks reads them as
        // held state.
        if (down && IsStickKey(scancode)) InputFeed::NoteUse(InputKind::Keyboard);
        break;
    }
}

// A padOrder of -1, a pad not found in pads_, gives player 0, just as a third pad does. D-pad
// presses only note use, since PadLeft reads the d-pad as held state.
void EventPump::HandlePadButton(int padOrder, int button, bool down) {
    // The first two pads are the two players'; more pads press keys that belong to nobody.
    const int player = padOrder < Input::kPlayers ? padOrder + 1 : 0;
    constexpr InputKind pad = InputKind::Gamepad;
    if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK)
        InputFeed::SetKey(Key::Back, down, player, pad);
    else if (button == SDL_CONTROLLER_BUTTON_START) InputFeed::SetKey(Key::Pause, down, player, pad);
    else if (button == SDL_CONTROLLER_BUTTON_A) InputFeed::SetKey(Key::Confirm, down, player, pad);
    else if (down && IsDpad(button)) InputFeed::NoteUse(pad);
}

// SDL events name a pad by its joystick instance id, while players go by position in pads_; this
// maps one to the other.
int EventPump::PadOrderOf(int joystickInstance) const {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(pads_[i]))) ==
            joystickInstance)
            return static_cast<int>(i);
    return -1;
}

void EventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::SetFocusLost(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputFeed::SetFocusLost(false);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) device_->OnWindowResized();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can send a mouse copy of a touch, marked SDL_TOUCH_MOUSEID. Skipping it keeps
            // one finger from counting as two.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            InputFeed::TouchDown(Input::kMouseFingerId, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // A mouse moved with no button down steers nothing but says the pointer is in use.
            if (!mouseDown_) InputFeed::NoteUse(InputKind::Pointer);
            else InputFeed::TouchMove(Input::kMouseFingerId, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = false;
            InputFeed::TouchUp(Input::kMouseFingerId, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            // Finger positions run from 0 to 1 across the window, so they are first scaled to
            // window units: 0.5 in a window 1280 wide is 640.
            SDL_GetWindowSize(static_cast<SDL_Window*>(device_->NativeWindow()), &w, &h);
            Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            int id = FingerIdFor(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, p);
            else InputFeed::TouchUp(id, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without this, holding F11 would toggle fullscreen on every key repeat.
            if (e.type == SDL_KEYDOWN && e.key.repeat) break;
            HandleKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event `which` is a device index, as the open call needs; in removed and
            // button events it is the instance id that PadOrderOf expects.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_.push_back(pad);
                Log::Info(std::string("Gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (int order = PadOrderOf(e.cdevice.which); order >= 0) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(pads_[static_cast<size_t>(order)]));
                // Later pads move up one place: when the first of two is unplugged, the other
                // becomes player 1's.
                pads_.erase(pads_.begin() + order);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandlePadButton(PadOrderOf(e.cbutton.which), e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Small drift must not count as use. 0.25 * 32767 is cut to 8191, so 8192 is the first
            // value that does. Steering itself is read in UpdateSticks.
            if (std::abs(e.caxis.value) > static_cast<int>(kPadDeadZone * 32767)) InputFeed::NoteUse(InputKind::Gamepad);
            break;
        default: break;
        }
    }
    // Runs after the loop, so pads opened in this frame are already in pads_, and a button set now
    // is reported by a later poll.
    PressWaitingButtons();
}

// The held state is stored for the coming frames, and the sticks are also rebuilt at once, so a
// press made after FrameBegin still steers in the current frame.
bool EventPump::ScriptKey(const std::string& name, bool down) {
    const int scancode = CodeOf(kScriptKeys, name);
    if (scancode < 0) return false;
    scripted_ = true;
    scriptKeys_[static_cast<size_t>(scancode)] = down;
    HandleKey(scancode, down);
    UpdateSticks();
    return true;
}

// False means only a bad name or pad number; true does not promise that the press has arrived yet.
bool EventPump::ScriptPadButton(int pad, const std::string& button, bool down) {
    const int code = CodeOf(kScriptButtons, button);
    if (code < 0 || pad < 1 || pad > kScriptPads) return false;
    ScriptedPad& scripted = scriptPads_[static_cast<size_t>(pad - 1)];
    if (HasWindow()) {
        // The virtual pad is made on the first press that needs it. If that fails, joystick stays
        // null and the next press tries again.
        if (!scripted.joystick) {
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            // The masks declare each button and axis as present, one low bit apiece: six axes give
            // (1 << 6) - 1 = 63.
            desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
            desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
            desc.name = pad == 1 ? "Script pad 1" : "Script pad 2";
            int index = SDL_JoystickAttachVirtualEx(&desc);
            scripted.joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
            if (!scripted.joystick) {
                Log::Warning(std::string("Script: no virtual gamepad could be made: ") + SDL_GetError());
                return true;
            }
        }
        auto* joystick = static_cast<SDL_Joystick*>(scripted.joystick);
        // A change goes straight in only when nothing is waiting, so it cannot overtake older
        // ones. The first press on a new pad has to wait, because Pump has not yet opened the pad
        // as a controller.
        if (scripted.waiting.empty() && PadOrderOf(SDL_JoystickInstanceID(joystick)) >= 0)
            SDL_JoystickSetVirtualButton(joystick, code, down ? 1 : 0);
        else
            scripted.waiting.emplace_back(code, down);
        return true;
    }
    scripted_ = true;
    scripted.used = true;
    scripted.buttons[static_cast<size_t>(code)] = down;
    HandlePadButton(pad - 1, code, down);
    UpdateSticks();
    return true;
}

void EventPump::PressWaitingButtons() {
    // SDL lets a freshly opened pad's first changes go unreported (seen under Xvfb: a press made
    // at once is lost, one made ten frames on arrives), so a new pad waits that long; then one
    // change a frame, since SDL reports a virtual pad's state when it next polls it and a press
    // and its release set together would never be seen.
    for (ScriptedPad& scripted : scriptPads_) {
        auto* joystick = static_cast<SDL_Joystick*>(scripted.joystick);
        if (!joystick || PadOrderOf(SDL_JoystickInstanceID(joystick)) < 0) continue;
        // Counts from the first frame the pad is found in pads_. A waiting press and release go in
        // at counts 10 and 11.
        ++scripted.framesOpen;
        if (scripted.waiting.empty() || scripted.framesOpen < kNewPadFrames) continue;
        auto [button, down] = scripted.waiting.front();
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        scripted.waiting.erase(scripted.waiting.begin());
    }
}

// Headless, this is the highest pad number used, not how many were used: a script that presses
// only pad 2 gets 2, so that pad keeps its place as the second player's.
int EventPump::PadCount() const {
    if (HasWindow()) return static_cast<int>(pads_.size());
    int count = 0;
    for (int i = 0; i < kScriptPads; ++i)
        if (scriptPads_[static_cast<size_t>(i)].used) count = i + 1;
    return count;
}

// padOrder must be below PadCount(), as it is not checked here. With a window the stick and d-pad
// are added together; headless there is only the d-pad.
Vector2 EventPump::PadLeft(int padOrder) const {
    if (HasWindow()) {
        auto* pad = static_cast<SDL_GameController*>(pads_[static_cast<size_t>(padOrder)]);
        return PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY) +
               Dpad([pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; });
    }
    const ScriptedPad& scripted = scriptPads_[static_cast<size_t>(padOrder)];
    return Dpad([&scripted](SDL_GameControllerButton b) { return scripted.buttons[static_cast<size_t>(b)]; });
}

// Scripts have no axes to move, so a headless pad's right stick is always at rest.
Vector2 EventPump::PadRight(int padOrder) const {
    if (!HasWindow()) return {};
    return PadAxis(static_cast<SDL_GameController*>(pads_[static_cast<size_t>(padOrder)]), SDL_CONTROLLER_AXIS_RIGHTX,
                   SDL_CONTROLLER_AXIS_RIGHTY);
}

// Works out both sticks afresh from held keys and pads. Scripted and real keys are combined, so
// either one holds a direction.
void EventPump::UpdateSticks() {
    const Uint8* keyboard = HasWindow() ? SDL_GetKeyboardState(nullptr) : nullptr;
    auto held = [&](SDL_Scancode code) {
        return scriptKeys_[static_cast<size_t>(code)] || (keyboard && keyboard[code]);
    };
    Vector2 left = Keys(held, SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_S);
    Vector2 right = Keys(held, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN);
    const int pads = PadCount();
    if (pads > 0) {
        Vector2 first = PadLeft(0);
        // A pad replaces the keys only while it is deflected, so a pad lying idle does not block
        // the keyboard.
        if (first.SqrMagnitude() > 0) left = first;
        // With two pads the second one's left stick steers the right side, and the first one's
        // right stick is ignored.
        Vector2 second = pads > 1 ? PadLeft(1) : PadRight(0);
        if (second.SqrMagnitude() > 0) right = second;
    }
    InputFeed::SetStick(StickSide::Left, left, left.SqrMagnitude() > 0);
    InputFeed::SetStick(StickSide::Right, right, right.SqrMagnitude() > 0);
}

} // namespace vf
