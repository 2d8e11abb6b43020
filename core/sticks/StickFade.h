// How one fight stick is drawn, under the stick canvas's own rule (keys and pads hide every stick):
//
//   no finger or the mouse has held it this fight        hidden
//   held once, a fighter's head or torso under it        faded to kFadedAlpha
//   held once, clear of the fighters                     shown
//
// so a stick nobody uses never sits on the screen and one that does never hides a fighter. It
// fades the stick through a CanvasGroup of its own: a hidden stick still takes the touch that
// shows it, in the frame the touch lands; between shown and faded it eases on unscaled time.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class StickFade final : public Component {
public:
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadePerSecond = 4;
    // How far round a fighter's head or torso (in world units) it counts as under the stick.
    static constexpr float kBodyMarginUnits = 0.6f;

    // The alpha the rule above gives.
    static float TargetAlpha(bool heldOnce, bool overFighter);
    // Whether a point lies in the square from `min` to `max` grown by `margin` on every side.
    static bool Covers(Vector2 min, Vector2 max, const std::vector<Vector2>& points, float margin);

    bool heldOnce() const { return heldOnce_; }

    void Awake() override;
    void Update() override;

private:
    bool OverFighter() const;

    bool heldOnce_ = false;
};

} // namespace vf
