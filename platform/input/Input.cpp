/*
 * Keeps one thread's input state, written through InputFeed and read through Input. Each frame
 * starts with BeginFrame, which retires finished touches and clears key edges; the feed calls that
 * follow add this frame's changes. Reading changes nothing, so callers see the same edges until
 * the next BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

namespace vf {
namespace {

using KeyFlags = std::array<bool, static_cast<size_t>(Key::Count)>;

// Keys are kept per owner (nobody, player 1, player 2); asking for anyone's looks at all three.
struct KeyState {
    KeyFlags held{}, down{}, up{};
};

struct State {
    std::vector<Touch> touches;
    std::array<VirtualStick, 2> sticks{};
    std::array<KeyState, Input::kPlayers + 1> keys{};
    InputKind lastKind = InputKind::Pointer;
    bool focusLost = false;
    // Fingers lifted in the frame they went down: seen as Began this frame, Ended the next, so a
    // quick tap is never lost.
    std::vector<std::pair<int, Vector2>> pendingUps;
};

thread_local State t_state;

const KeyState* Owner(int player) {
    if (player < 0 || player > Input::kPlayers) return nullptr;
    return &t_state.keys[static_cast<size_t>(player)];
}

// Takes a pointer to member so one loop serves the held, down and up flags.
bool AnyOwner(KeyFlags KeyState::*flags, Key key) {
    for (const KeyState& owner : t_state.keys)
        if ((owner.*flags)[static_cast<size_t>(key)]) return true;
    return false;
}

bool OwnerHas(KeyFlags KeyState::*flags, Key key, int player) {
    const KeyState* owner = Owner(player);
    return owner && (owner->*flags)[static_cast<size_t>(key)];
}

// Ended and canceled touches stay listed until the next BeginFrame, so an id can occur twice;
// those are skipped to find the current one.
Touch* FindLive(int fingerId) {
    for (auto& t : t_state.touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

} // namespace

int Input::touchCount() { return static_cast<int>(t_state.touches.size()); }
const std::vector<Touch>& Input::touches() { return t_state.touches; }
// Throws std::out_of_range for an index outside 0 to touchCount() - 1.
const Touch& Input::GetTouch(int index) { return t_state.touches.at(static_cast<size_t>(index)); }
const VirtualStick& Input::Stick(StickSide side) { return t_state.sticks[static_cast<size_t>(side)]; }
bool Input::GetKey(Key key) { return AnyOwner(&KeyState::held, key); }
bool Input::GetKeyDown(Key key) { return AnyOwner(&KeyState::down, key); }
bool Input::GetKeyUp(Key key) { return AnyOwner(&KeyState::up, key); }
bool Input::GetKey(Key key, int player) { return OwnerHas(&KeyState::held, key, player); }
bool Input::GetKeyDown(Key key, int player) { return OwnerHas(&KeyState::down, key, player); }
bool Input::GetKeyUp(Key key, int player) { return OwnerHas(&KeyState::up, key, player); }
// Any number other than 2 reads the left stick.
const VirtualStick& Input::StickOf(int player) { return Stick(player == 2 ? StickSide::Right : StickSide::Left); }
InputKind Input::lastInputKind() { return t_state.lastKind; }
bool Input::focusLost() { return t_state.focusLost; }

void InputFeed::BeginFrame() {
    auto& touches = t_state.touches;
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Runs after the phases are reset: a touch still in Began would just be queued again. The list
    // is moved out first because TouchUp can append to it.
    auto ups = std::move(t_state.pendingUps);
    t_state.pendingUps.clear();
    for (auto& [finger, position] : ups) InputFeed::TouchUp(finger, position);
    for (KeyState& owner : t_state.keys) {
        owner.down.fill(false);
        owner.up.fill(false);
    }
}

void InputFeed::TouchDown(int fingerId, Vector2 position) {
    if (Touch* live = FindLive(fingerId)) {
        // A finger that goes down twice without a release: end the old touch first.
        live->phase = TouchPhase::Canceled;
    }
    t_state.touches.push_back({fingerId, TouchPhase::Began, position, {}});
    t_state.lastKind = InputKind::Pointer;
}

void InputFeed::TouchMove(int fingerId, Vector2 position) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A new touch keeps Began even if it moves at once, so the game doesn't miss its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    t_state.lastKind = InputKind::Pointer;
}

void InputFeed::TouchUp(int fingerId, Vector2 position) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    // The lift is held back, position included, until BeginFrame replays it.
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
    // Only longer directions are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0) keeps its
    // partial push.
    if (m > 1) direction = direction / m;
    t_state.sticks[static_cast<size_t>(side)] = {held ? direction : Vector2{}, held};
}

void InputFeed::SetKey(Key key, bool isDown, int player, InputKind from) {
    if (player < 0 || player > Input::kPlayers) return;
    KeyState& owner = t_state.keys[static_cast<size_t>(player)];
    auto i = static_cast<size_t>(key);
    // Edges come from a change in the held flag, so key repeat doesn't count as a new press. A
    // press and release within one frame leave both edges set and held false.
    if (isDown && !owner.held[i]) owner.down[i] = true;
    if (!isDown && owner.held[i]) owner.up[i] = true;
    owner.held[i] = isDown;
    if (isDown) t_state.lastKind = from;
}

void InputFeed::NoteUse(InputKind kind) { t_state.lastKind = kind; }

void InputFeed::SetFocusLost(bool lost) { t_state.focusLost = lost; }

// Also clears the focus flag and pending lifts, and sets the last input kind back to Pointer.
void InputFeed::Reset() { t_state = State{}; }

} // namespace vf
