/*
 * Keeps a key or gamepad focus on the controls of the topmost screen layer and turns Confirm into
 * pointer events. Update runs the frame: Gather lists the candidates and picks the layer, a noted
 * pointer press may take the focus, Repair settles each slot in use, then moves and Confirm act,
 * and ShowFocus updates the highlights. Slot 0 is the shared focus; a higher slot serves the
 * player of that number while their scope is in the layer. Gather must come first, since the other
 * steps rely on its candidates and on a layer being there.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PlayerFocusScope.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRoles.h"

namespace vf {
namespace {

// Pointer ids of the presses Confirm makes, one per focus slot, far from fingers and taps.
constexpr int kKeyPointerId = -100;
// Sizes within this share of each other count as equal when choosing where a focus starts.
constexpr float kSameSize = 0.01f;

// Takes all four corners because a transform may turn or flip the rect; the result is the upright
// box around them. A 100 by 100 rect turned by 45 degrees gives a box about 141 on a side.
Rect ScreenBounds(const UiNode& node) {
    const Rect& r = node.localRect;
    const Vector2 corners[4] = {node.toScreen.Apply({r.x, r.y}), node.toScreen.Apply({r.x, r.Bottom()}),
                                node.toScreen.Apply({r.Right(), r.Bottom()}), node.toScreen.Apply({r.Right(), r.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vector2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool CoversScreen(const Rect& r) {
    constexpr float slack = 1;
    return r.x <= slack && r.y <= slack && r.Right() >= Screen::width - slack && r.Bottom() >= Screen::height - slack;
}

// Where a touch stops: a raycast target that covers the whole screen hides everything drawn before it.
bool BlocksScreen(const UiNode& node) {
    if (!node.graphic || !node.graphic->raycastTarget || !node.blocksRaycasts) return false;
    // A full-size rect inside a smaller clip shows only in part, so it does not hide the whole
    // screen.
    if (node.clipped && !CoversScreen(node.clip)) return false;
    return CoversScreen(ScreenBounds(node));
}

// The player whose enabled scope holds the object, 0 for none.
int OwnerOf(GameObject* object) {
    for (Transform* t = object->transform(); t; t = t->parent()) {
        auto* scope = t->gameObject()->GetComponent<PlayerFocusScope>();
        if (scope && scope->isActiveAndEnabled() && scope->valid()) return scope->player;
    }
    return 0;
}

// The scroll view whose content holds the object, if any.
ScrollRect* ScrollOf(GameObject* object) {
    for (Transform* t = object->transform()->parent(); t; t = t->parent()) {
        auto* scroll = t->gameObject()->GetComponent<ScrollRect>();
        if (scroll && scroll->isActiveAndEnabled()) return scroll;
    }
    return nullptr;
}

// Calls fn on every active, enabled component of the object implementing I, as pointer events are
// delivered: by index and through a guard, since a handler may destroy the object.
template <class I, class Fn>
void Deliver(GameObject* object, Fn fn) {
    Ref<GameObject> guard(object);
    for (size_t i = 0;; ++i) {
        GameObject* live = guard.Get();
        if (!live || !live->activeInHierarchy() || i >= live->components().size()) return;
        Component* component = live->components()[i].get();
        if (!component->isActiveAndEnabled() || component->IsDestroyRequested()) continue;
        if (auto* handler = dynamic_cast<I*>(component)) fn(*handler);
    }
}

PointerEventData KeyPress(int slot, GameObject* object, Vector2 at) {
    PointerEventData data;
    // Each slot has an id of its own, so two players can hold Confirm at once: slot 2 gets -102.
    data.pointerId = kKeyPointerId - slot;
    data.position = data.pressPosition = at;
    data.pointerPress = data.pointerCurrentRaycast = data.pointerPressRaycast = object;
    data.eligibleForClick = true;
    return data;
}

} // namespace

void FocusNavigator::Gather(std::span<const CanvasWalk> walks) {
    candidates_.clear();
    owned_.fill(false);
    navigable_ = true;
    // The top layer starts at the last full-screen blocker.
    size_t firstWalk = 0, firstNode = 0;
    GameObject* blocker = nullptr;
    // Walks run bottom to top, so searching backwards finds the topmost blocker first. With none,
    // both start indices stay 0 and everything is gathered.
    for (size_t w = walks.size(); w-- > 0 && !blocker;) {
        const auto& nodes = walks[w].nodes();
        for (size_t i = nodes.size(); i-- > 0;) {
            if (!BlocksScreen(nodes[i])) continue;
            firstWalk = w;
            firstNode = i;
            blocker = nodes[i].object;
            break;
        }
    }
    for (size_t w = firstWalk; w < walks.size(); ++w) {
        const auto& nodes = walks[w].nodes();
        for (size_t i = w == firstWalk ? firstNode : 0; i < nodes.size(); ++i) {
            const UiNode& node = nodes[i];
            for (const auto& owned : node.object->components()) {
                Component* c = owned.get();
                const uint32_t roles = UiRolesOf(c);
                if (!(roles & (kRoleSelectable | kRolePlayerFocusScope | kRoleNoKeyNavigation))) continue;
                if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
                // Only nodes from the blocker onwards are read: a marker behind a full-screen
                // dialog does not turn off keys inside the dialog. The same holds for the scopes
                // noted in owned_.
                if (roles & kRoleNoKeyNavigation) navigable_ = false;
                if (roles & kRolePlayerFocusScope) {
                    auto* scope = static_cast<PlayerFocusScope*>(c);
                    if (scope->valid()) owned_[static_cast<size_t>(scope->player)] = true;
                }
                if (!(roles & kRoleSelectable)) continue;
                auto* control = static_cast<Selectable*>(c);
                if (!control->IsInteractable() || !node.blocksRaycasts) continue;
                const Rect rect = ScreenBounds(node);
                if (rect.IsEmpty()) continue;
                ScrollRect* scroll = nullptr;
                // Only the centre is tested. A control cut by the clip but with its centre in view
                // counts as visible and keeps a null scroll, so focusing it does not scroll.
                if (node.clipped && !node.clip.Contains(rect.Center())) {
                    // Out of view: reachable only where scrolling can bring it in.
                    scroll = ScrollOf(node.object);
                    if (!scroll) continue;
                }
                candidates_.push_back({node.object, control, rect, 0, scroll});
                break;
            }
        }
    }
    for (Candidate& c : candidates_) c.owner = OwnerOf(c.object);
    EnterLayer(blocker);
}

// Layers form a stack with the base, which has no blocker, at the bottom. A known blocker cuts the
// stack back to its layer, whose focus is still there; a new one is pushed. With base, A and B
// stacked, closing B makes A the blocker again: it is found at index 1, the stack shrinks to two
// and A's old focus returns.
void FocusNavigator::EnterLayer(GameObject* blocker) {
    std::erase_if(layers_, [](const Layer& l) { return !l.base && !l.blocker; });
    // After this the stack is never empty, which SetFocus, Repair, Move and Confirm rely on when
    // they call layers_.back().
    if (layers_.empty() || !layers_.front().base) layers_.insert(layers_.begin(), Layer{nullptr, true});
    size_t at = 0;
    bool found = !blocker;
    for (size_t i = 1; i < layers_.size() && !found; ++i) {
        if (layers_[i].blocker.Get() != blocker) continue;
        at = i;
        found = true;
    }
    const size_t before = layers_.size();
    if (found) layers_.resize(at + 1);
    else layers_.push_back(Layer{blocker, false});
    // A press made in a layer that has gone, or under one that has come, never clicks.
    if (layers_.size() != before || !found)
        for (auto& pressed : pressed_) pressed = nullptr;
}

// A player without a scope in this layer, or a number out of range, falls back to the shared slot.
// The range test must come before owned_ is indexed.
int FocusNavigator::SlotOf(int player) const {
    if (player >= 1 && player <= Input::kPlayers && owned_[static_cast<size_t>(player)]) return player;
    return 0;
}

bool FocusNavigator::SlotInUse(int slot) const {
    if (slot == 0) return !owned_[1] || !owned_[2];
    return owned_[static_cast<size_t>(slot)];
}

// Unowned controls are open to every slot; owned ones only to their player, so the shared focus
// cannot enter a scope.
bool FocusNavigator::Allowed(const Candidate& c, int slot) const { return c.owner == 0 || c.owner == slot; }

const FocusNavigator::Candidate* FocusNavigator::Find(GameObject* object) const {
    for (const Candidate& c : candidates_)
        if (c.object == object) return &c;
    return nullptr;
}

// Ranks by focusFirst, then area, then height on screen, then leftmost. A player's slot gets a
// second pass over unowned controls when their scope holds none.
GameObject* FocusNavigator::DefaultFor(int slot) const {
    const Candidate* best = nullptr;
    // A player's focus starts inside their scope; the shared one anywhere it may go.
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (const Candidate& c : candidates_) {
            if (!Allowed(c, slot) || (pass == 0 && slot > 0 && c.owner != slot)) continue;
            if (!best) {
                best = &c;
                continue;
            }
            if (c.control->focusFirst != best->control->focusFirst) {
                if (c.control->focusFirst) best = &c;
                continue;
            }
            const float area = c.rect.width * c.rect.height, bestArea = best->rect.width * best->rect.height;
            // Areas of 10000 and 9950 differ by 50, within 1% of the larger (100), so position
            // decides.
            if (std::fabs(area - bestArea) > kSameSize * std::max(area, bestArea)) {
                if (area > bestArea) best = &c;
                continue;
            }
            const Vector2 p = c.rect.Center(), q = best->rect.Center();
            // y points up, so the larger y is the higher control; within half a pixel both count
            // as one row and the left one wins.
            if (p.y > q.y + 0.5f || (std::fabs(p.y - q.y) <= 0.5f && p.x < q.x)) best = &c;
        }
        if (slot == 0) break;
    }
    return best ? best->object : nullptr;
}

void FocusNavigator::SetFocus(int slot, GameObject* object) {
    Layer& layer = layers_.back();
    auto i = static_cast<size_t>(slot);
    if (layer.focus[i].Get() != object && pressed_[i]) {
        // Moving away lets go of a Confirm press without a click.
        GameObject* pressed = pressed_[i].Get();
        pressed_[i] = nullptr;
        PointerEventData data = KeyPress(slot, pressed, {});
        Deliver<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    layer.focus[i] = object;
    if (const Candidate* c = object ? Find(object) : nullptr) {
        layer.lastCentre[i] = c->rect.Center();
        if (c->scroll) c->scroll->ScrollToShow(c->rect);
    }
}

void FocusNavigator::Repair(int slot) {
    Layer& layer = layers_.back();
    auto i = static_cast<size_t>(slot);
    GameObject* focus = layer.focus[i].Get();
    if (const Candidate* c = focus ? Find(focus) : nullptr; c && Allowed(*c, slot)) {
        layer.lastCentre[i] = c->rect.Center();
        return;
    }
    // Never set or destroyed since: start afresh at the default instead of near the old place.
    if (!focus) {
        SetFocus(slot, DefaultFor(slot));
        return;
    }
    // Hidden or switched off: the nearest control takes over; with none the focus waits for it.
    const Candidate* nearest = nullptr;
    float best = 0;
    for (const Candidate& c : candidates_) {
        if (!Allowed(c, slot)) continue;
        float d = (c.rect.Center() - layer.lastCentre[i]).SqrMagnitude();
        if (!nearest || d < best) {
            nearest = &c;
            best = d;
        }
    }
    if (nearest) SetFocus(slot, nearest->object);
}

void FocusNavigator::Move(int slot, NavDirection direction) {
    GameObject* focus = layers_.back().focus[static_cast<size_t>(slot)].Get();
    const Candidate* from = focus ? Find(focus) : nullptr;
    if (!from) return;
    rectScratch_.clear();
    indexScratch_.clear();
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& c = candidates_[i];
        if (c.object == focus || !Allowed(c, slot)) continue;
        rectScratch_.push_back(c.rect);
        indexScratch_.push_back(static_cast<int>(i));
    }
    int to = FocusMove::Nearest(from->rect, direction, rectScratch_);
    // Nearest answers with an index into the filtered rects, and indexScratch_ maps it back. With
    // four allowed candidates and the focus at 1, the rects are those of 0, 2 and 3, so an answer
    // of 1 means candidate 2.
    if (to >= 0) SetFocus(slot, candidates_[static_cast<size_t>(indexScratch_[static_cast<size_t>(to)])].object);
}

std::optional<NavDirection> FocusNavigator::Steer(int player, float dt) {
    Held& held = held_[static_cast<size_t>(player)];
    const VirtualStick& stick = Input::StickOf(player);
    std::optional<NavDirection> now = stick.held ? FocusMove::FromStick(stick.direction) : std::nullopt;
    if (!now) {
        held.direction.reset();
        return std::nullopt;
    }
    if (held.direction != now) {
        held.direction = now;
        held.untilRepeat = kRepeatDelay;
        return now;
    }
    held.untilRepeat -= dt;
    if (held.untilRepeat > 0) return std::nullopt;
    // Adding to the remainder rather than overwriting it carries the overshoot into the next wait,
    // so the pace does not drift with frame length. One call gives at most one move.
    held.untilRepeat += kRepeatPeriod;
    return now;
}

void FocusNavigator::Confirm(int slot, bool down) {
    auto i = static_cast<size_t>(slot);
    GameObject* focus = layers_.back().focus[i].Get();
    if (down) {
        if (!focus) return;
        pressed_[i] = focus;
        const Candidate* c = Find(focus);
        PointerEventData data = KeyPress(slot, focus, c ? c->rect.Center() : Vector2{});
        Deliver<IPointerDownHandler>(focus, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        return;
    }
    GameObject* pressed = pressed_[i].Get();
    if (!pressed) return;
    pressed_[i] = nullptr;
    const Candidate* c = Find(pressed);
    PointerEventData data = KeyPress(slot, pressed, c ? c->rect.Center() : Vector2{});
    Deliver<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Both were taken before the up handlers ran. The click needs the focus still on the pressed
    // control and the control still a candidate; one disabled while Confirm was held gets no
    // click.
    if (pressed == focus && c)
        Deliver<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void FocusNavigator::Update(std::span<const CanvasWalk> walks) {
    const float dt = Runtime::Current().unscaledDeltaTime();
    // Last frame's state. Moves and Confirm presses act only if the ring was already up, so the
    // key that brings it up does nothing else.
    const bool wasShown = ringShown_;
    Gather(walks);

    // Comes after Gather, which Find depends on, and before Repair, so a slot with no focus yet
    // takes the pressed control instead of its default.
    if (GameObject* pressed = pointerPressed_.Get()) {
        if (const Candidate* c = Find(pressed)) {
            int slot = c->owner > 0 && owned_[static_cast<size_t>(c->owner)] ? c->owner : 0;
            if (SlotInUse(slot)) SetFocus(slot, pressed);
        }
    }
    pointerPressed_ = nullptr;
    for (int slot = 0; slot < kSlots; ++slot)
        if (SlotInUse(slot)) Repair(slot);

    // Held directions are followed even where keys do not navigate, so a key held into a dialog
    // does not count as a new press there.
    std::array<std::optional<NavDirection>, kSlots> moves{};
    for (int player = 1; player <= Input::kPlayers; ++player) moves[static_cast<size_t>(player)] = Steer(player, dt);
    if (navigable_) {
        // Moves go before Confirm, so when both come in one frame Confirm presses the newly
        // focused control.
        for (int player = 1; player <= Input::kPlayers; ++player)
            if (auto direction = moves[static_cast<size_t>(player)]; direction && wasShown) Move(SlotOf(player), *direction);
        for (int player = 0; player <= Input::kPlayers; ++player) {
            // Keys that belong to nobody press the shared focus, or player 1's when there is none.
            int slot = player == 0 ? (SlotInUse(0) ? 0 : SlotOf(1)) : SlotOf(player);
            if (Input::GetKeyDown(Key::Confirm, player) && wasShown) Confirm(slot, true);
            if (Input::GetKeyUp(Key::Confirm, player)) Confirm(slot, false);
        }
    } else {
        for (auto& pressed : pressed_) pressed = nullptr;
    }
    ringShown_ = navigable_ && Input::usingKeys();
    ShowFocus();
}

// Only stored; the next Update uses it once and clears it. A second press before then replaces the
// first.
void FocusNavigator::NotePointerPress(GameObject* pressed) { pointerPressed_ = pressed; }

// Player 0 asks for the shared focus. The result may be a control that is hidden for now, since
// Repair keeps such a focus when nothing can replace it.
GameObject* FocusNavigator::Focused(int player) const {
    if (layers_.empty()) return nullptr;
    const int slot = player == 0 ? 0 : SlotOf(player);
    if (!SlotInUse(slot)) return nullptr;
    return layers_.back().focus[static_cast<size_t>(slot)].Get();
}

void FocusNavigator::ShowFocus() {
    rings_.clear();
    if (ringShown_) {
        for (int slot = 0; slot < kSlots; ++slot) {
            GameObject* focus = SlotInUse(slot) ? layers_.back().focus[static_cast<size_t>(slot)].Get() : nullptr;
            if (focus && Find(focus)) rings_.push_back({focus, slot});
        }
    }
    // Tell the controls, so they look highlighted while ringed.
    std::erase_if(lit_, [this](const Ref<Selectable>& control) {
        Selectable* live = control.Get();
        if (!live) return true;
        for (const Ring& ring : rings_)
            if (ring.object == live->gameObject()) return false;
        live->SetFocused(false);
        return true;
    });
    for (const Ring& ring : rings_) {
        // Not null: rings_ holds only objects Find returned above. Two slots may ring one unowned
        // control, and the isFocused test keeps it from being lit twice.
        Selectable* control = Find(ring.object)->control;
        if (control->isFocused()) continue;
        control->SetFocused(true);
        lit_.emplace_back(control);
    }
}

} // namespace vf
