#include "platform/input/Input.h"

#include <algorithm>
#include <array>

namespace vf {
namespace {

struct State {
    std::vector<Touch> touches;
    std::array<VirtualStick, 2> sticks{};
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    std::array<bool, static_cast<size_t>(Key::Count)> up{};
    bool focusLost = false;
    // Fingers lifted in the frame they went down: seen as Began this frame, Ended the next, so a
    // quick tap is never lost.
    std::vector<std::pair<int, Vector2>> pendingUps;
};

thread_local State t_state;

Touch* FindLive(int fingerId) {
    for (auto& t : t_state.touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

} // namespace

int Input::touchCount() { return static_cast<int>(t_state.touches.size()); }
const std::vector<Touch>& Input::touches() { return t_state.touches; }
const Touch& Input::GetTouch(int index) { return t_state.touches.at(static_cast<size_t>(index)); }
const VirtualStick& Input::Stick(StickSide side) { return t_state.sticks[static_cast<size_t>(side)]; }
bool Input::GetKey(Key key) { return t_state.keys[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return t_state.down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return t_state.up[static_cast<size_t>(key)]; }
bool Input::focusLost() { return t_state.focusLost; }

void InputFeed::BeginFrame() {
    auto& touches = t_state.touches;
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto ups = std::move(t_state.pendingUps);
    t_state.pendingUps.clear();
    for (auto& [finger, position] : ups) InputFeed::TouchUp(finger, position);
    t_state.down.fill(false);
    t_state.up.fill(false);
}

void InputFeed::TouchDown(int fingerId, Vector2 position) {
    if (Touch* live = FindLive(fingerId)) {
        // A finger that goes down twice without a release: end the old touch first.
        live->phase = TouchPhase::Canceled;
    }
    t_state.touches.push_back({fingerId, TouchPhase::Began, position, {}});
}

void InputFeed::TouchMove(int fingerId, Vector2 position) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputFeed::TouchUp(int fingerId, Vector2 position) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    if (t->phase == TouchPhase::Began) {
        t_state.pendingUps.emplace_back(fingerId, position);
        return;
    }
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void InputFeed::SetStick(StickSide side, Vector2 direction, bool held) {
    float m = direction.Magnitude();
    if (m > 1) direction = direction / m;
    t_state.sticks[static_cast<size_t>(side)] = {held ? direction : Vector2{}, held};
}

void InputFeed::SetKey(Key key, bool isDown) {
    auto i = static_cast<size_t>(key);
    if (isDown && !t_state.keys[i]) t_state.down[i] = true;
    if (!isDown && t_state.keys[i]) t_state.up[i] = true;
    t_state.keys[i] = isDown;
}

void InputFeed::SetFocusLost(bool lost) { t_state.focusLost = lost; }

void InputFeed::Reset() { t_state = State{}; }

} // namespace vf
