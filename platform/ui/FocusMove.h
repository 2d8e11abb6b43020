// Where a key or stick move takes the focus, as pure functions the navigator and the tests share.
// Rects are screen rects (y up).
//
//   candidates   the controls whose centre lies beyond the focused one's centre in the direction
//                (by more than a pixel)
//   in line      candidates overlapping the focused control across the direction (the same row for
//                left and right, the same column for up and down) come before all others
//   nearest      among those, the smallest distance along the direction plus twice the distance
//                across it, centre to centre; a tie goes to the earlier candidate in the list
//   edges        with no candidate the focus stays where it is: moves stop at the edges rather
//                than wrap, so a held direction never spins round the screen
#pragma once

#include <optional>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace vf {

enum class NavDirection { Up, Down, Left, Right };

namespace FocusMove {

// A stick pushed at least this far points somewhere.
inline constexpr float kStickThreshold = 0.5f;

Vector2 Unit(NavDirection direction);
// The candidate the move lands on, or -1 when none lies that way.
int Nearest(const Rect& from, NavDirection direction, std::span<const Rect> candidates);
// The direction a stick points in: its larger axis (vertical on a diagonal), none near the centre.
std::optional<NavDirection> FromStick(Vector2 stick);

} // namespace FocusMove
} // namespace vf
