// The ripple of a press, drawn over the whole frame: rings of light spread from the pressed point
// and fade as they grow, each with a darker trough inside its crest and a slight shimmer along it,
// over a soft glow that follows the strength. Parameters:
//   _CenterX, _CenterY   where new rings start, 0..1 of the screen (x to the right, y up)
//   _Amount              strength: 0 draws nothing, kFullAmount and more draws at full strength
// A rise of _Amount is a new press and starts a ring at once; while it stays at half strength or
// more a ring starts every kRingInterval seconds. A ring keeps the centre and strength it started
// with and lives kRingSeconds, so on release the last rings run out and fade. Time is the runtime's
// unscaled time: the ripple runs in a paused game too.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/ScreenEffect.h"
#include "platform/render/Mesh2D.h"

namespace vf {

class RippleEffect final : public ScreenEffect {
public:
    static constexpr float kFullAmount = 50;
    static constexpr float kRingSeconds = 0.9f;
    static constexpr float kRingInterval = 0.16f;
    static constexpr float kReachPixels = 320; // a ring's radius at the end of its life

    // Advances the rings to `now` (seconds) and builds the frame's mesh in device logical pixels.
    const Mesh2D& Build(double now);
    int ringCount() const { return static_cast<int>(rings_.size()); }

protected:
    void DrawEffect(GraphicsDevice& device) override;

private:
    struct Ring {
        double born = 0;
        Vector2 center; // device logical pixels
        float strength = 0;
        int serial = 0;
    };

    void AddRing(const Ring& ring, double now);
    void AddGlow(Vector2 center, float strength, double now);
    // An annulus from r0 to r2, faded out at both edges and `color` at r1, with the shimmer.
    void AddBand(Vector2 center, float r0, float r1, float r2, Color color, float wobble, float phase);

    std::vector<Ring> rings_;
    Mesh2D mesh_;
    float lastAmount_ = 0;
    double nextBirth_ = 0;
    int serial_ = 0;
};

} // namespace vf
