/*
 * Picks where a directional move lands by scoring rect centres. Nearest splits each centre offset
 * into parts along and across the move, using the vector from Unit, and InLine decides which
 * candidates take precedence. FromStick turns a stick position into a direction. Nothing is kept
 * between calls.
 */
#include "platform/ui/FocusMove.h"

#include <cmath>
#include <limits>

namespace vf::FocusMove {
namespace {

constexpr float kBeyond = 1; // pixels a candidate's centre must lie past the focused one's
constexpr float kAcrossWeight = 2;

// Whether two rects share some of their extent across the direction.
bool InLine(const Rect& a, const Rect& b, NavDirection direction) {
    if (direction == NavDirection::Left || direction == NavDirection::Right)
        return a.y < b.Bottom() && b.y < a.Bottom();
    return a.x < b.Right() && b.x < a.Right();
}

} // namespace

Vector2 Unit(NavDirection direction) {
    switch (direction) {
    case NavDirection::Up: return {0, 1};
    case NavDirection::Down: return {0, -1};
    case NavDirection::Left: return {-1, 0};
    case NavDirection::Right: return {1, 0};
    }
    // A value outside the enum gives a zero vector; nothing then lies beyond the origin and
    // Nearest returns -1.
    return {};
}

int Nearest(const Rect& from, NavDirection direction, std::span<const Rect> candidates) {
    const Vector2 unit = Unit(direction);
    const Vector2 across{-unit.y, unit.x};
    const Vector2 origin = from.Center();
    int best = -1;
    bool bestInLine = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Rect& c = candidates[i];
        const Vector2 offset = c.Center() - origin;
        const float along = Vector2::Dot(offset, unit);
        if (along <= kBeyond) continue;
        const bool inLine = InLine(from, c, direction);
        // For a move right and an offset of (30, 10) this is 30 + 2 * 10 = 50.
        const float distance = along + kAcrossWeight * std::fabs(Vector2::Dot(offset, across));
        // An in-line best never yields to one out of line, while the reverse case passes both
        // tests and replaces it at any distance.
        if (best >= 0 && (bestInLine && !inLine)) continue;
        if (best >= 0 && bestInLine == inLine && distance >= bestDistance) continue;
        best = static_cast<int>(i);
        bestInLine = inLine;
        bestDistance = distance;
    }
    return best;
}

std::optional<NavDirection> FromStick(Vector2 stick) {
    if (stick.Magnitude() < kStickThreshold) return std::nullopt;
    if (std::fabs(stick.x) > std::fabs(stick.y)) return stick.x > 0 ? NavDirection::Right : NavDirection::Left;
    return stick.y > 0 ? NavDirection::Up : NavDirection::Down;
}

} // namespace vf::FocusMove
