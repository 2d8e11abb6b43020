// The fight camera: follows the two fighters (weighted toward the player in one-player fights)
// and widens its view as they move apart. Two touches of presentation ride on it: a short shake
// (heavy hits, explosions, the knock-out), laid over the follow and taken off again before the
// next one, so the follow never sees it; and the result's framing, which from the end of a match
// holds the winner (with the loser while both fit) low in the view, clear of the health bars.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Camera;
class GameObject;

class cameraDualJoystick final : public Component {
public:
    static constexpr float kShakeSeconds = 0.28f;
    // A full-strength shake's largest offset, in world units.
    static constexpr float kShakeAmplitude = 0.42f;
    // The calm-effects setting keeps this share of a shake.
    static constexpr float kCalmShake = 0.2f;

    Vector3 Zoom;
    Ref<GameObject> Joueur;
    Ref<GameObject> Joueur2;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;
    float tailleCamera = 11.69f;
    float SmouthCamera = 0;
    Ref<Camera> cam;
    float TwoPlayerFocusValue = 11.69f;
    float cameraSurvialSize = 18;

    // The view size for two followed points, by the kind of fight.
    static float ViewSize(float distance, bool versus);
    // Where the result's framing puts the camera and how wide it looks, for the winner's and the
    // loser's torsos: both while they are close enough to share the view, else the winner alone,
    // placed in the lower part of the view, under the interface at the top.
    struct Framing {
        Vector2 centre;
        float size;
        bool both;
    };
    static Framing ResultFraming(Vector2 winner, Vector2 loser);
    // The shake's offset at `seconds` into a shake of `strength` (0..1): a quick damped wobble,
    // the same every time (no randomness), gone after kShakeSeconds.
    static Vector2 ShakeOffset(float strength, float seconds);

    // Starts a shake (a stronger one already running is kept).
    void Shake(float strength);
    // From now on frames the result: the winner, and the loser while both fit.
    void HoldResult(GameObject* winner, GameObject* loser);

    void Start() override;
    void Update() override;

private:
    void FrameResult();

    Vector3 shakeOffset_;
    float shakeStrength_ = 0;
    float shakeTime_ = 0;
    Ref<GameObject> winner_;
    Ref<GameObject> loser_;
    bool holdingResult_ = false;
};

} // namespace vf
