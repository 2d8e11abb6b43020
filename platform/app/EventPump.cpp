#include "platform/app/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {

constexpr int kTouchFingerBase = 1; // SDL finger ids are mapped to small numbers from here
constexpr float kPadDeadZone = 0.25f;

Vector2 PadAxis(SDL_GameController* pad, SDL_GameControllerAxis ax, SDL_GameControllerAxis ay) {
    Vector2 v{SDL_GameControllerGetAxis(pad, ax) / 32767.0f, -SDL_GameControllerGetAxis(pad, ay) / 32767.0f};
    return v.Magnitude() < kPadDeadZone ? Vector2{} : v;
}

Vector2 PadDpad(SDL_GameController* pad) {
    Vector2 v;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) v.x -= 1;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) v.x += 1;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) v.y += 1;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) v.y -= 1;
    return v;
}

Vector2 Keys(const Uint8* k, SDL_Scancode left, SDL_Scancode right, SDL_Scancode up, SDL_Scancode down) {
    Vector2 v;
    if (k[left]) v.x -= 1;
    if (k[right]) v.x += 1;
    if (k[up]) v.y += 1;
    if (k[down]) v.y -= 1;
    return v;
}

int FingerIdFor(SDL_FingerID id) { return kTouchFingerBase + static_cast<int>(id % 997); }

} // namespace

EventPump::EventPump(GraphicsDevice* device) : device_(device) {
    if (!device_ || device_->IsOffscreen()) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
}

EventPump::~EventPump() {
    for (void* pad : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (device_ && !device_->IsOffscreen()) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::FrameBegin() {
    InputFeed::BeginFrame();
    if (!device_ || device_->IsOffscreen()) return;
    Pump();
    UpdateSticks();
}

Vector2 EventPump::ToScreen(float windowX, float windowY) const {
    Vector2 logical = device_->WindowToLogical({windowX, windowY});
    return {logical.x, Input::kScreenHeight - logical.y};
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
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            InputFeed::TouchDown(Input::kMouseFingerId, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            InputFeed::TouchMove(Input::kMouseFingerId, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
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
            SDL_GetWindowSize(static_cast<SDL_Window*>(device_->NativeWindow()), &w, &h);
            Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            int id = FingerIdFor(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, p);
            else InputFeed::TouchUp(id, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) break;
            switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_ESCAPE:
            case SDL_SCANCODE_AC_BACK: InputFeed::SetKey(Key::Back, down); break;
            case SDL_SCANCODE_F11:
                if (down) device_->ToggleFullscreen();
                InputFeed::SetKey(Key::Fullscreen, down);
                break;
            case SDL_SCANCODE_P: InputFeed::SetKey(Key::Pause, down); break;
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
            case SDL_SCANCODE_SPACE: InputFeed::SetKey(Key::Confirm, down); break;
            default: break;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_.push_back(pad);
                Log::Info(std::string("Gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it) {
                auto* pad = static_cast<SDL_GameController*>(*it);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(pad);
                    pads_.erase(it);
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
                InputFeed::SetKey(Key::Back, down);
            else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) InputFeed::SetKey(Key::Pause, down);
            else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) InputFeed::SetKey(Key::Confirm, down);
            break;
        }
        default: break;
        }
    }
}

void EventPump::UpdateSticks() {
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    Vector2 left = Keys(k, SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_S);
    Vector2 right = Keys(k, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN);
    if (!pads_.empty()) {
        auto* first = static_cast<SDL_GameController*>(pads_[0]);
        Vector2 pad = PadAxis(first, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY) + PadDpad(first);
        if (pad.SqrMagnitude() > 0) left = pad;
        Vector2 second = pads_.size() > 1
                             ? PadAxis(static_cast<SDL_GameController*>(pads_[1]), SDL_CONTROLLER_AXIS_LEFTX,
                                       SDL_CONTROLLER_AXIS_LEFTY) +
                                   PadDpad(static_cast<SDL_GameController*>(pads_[1]))
                             : PadAxis(first, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
        if (second.SqrMagnitude() > 0) right = second;
    }
    InputFeed::SetStick(StickSide::Left, left, left.SqrMagnitude() > 0);
    InputFeed::SetStick(StickSide::Right, right, right.SqrMagnitude() > 0);
}

} // namespace vf
