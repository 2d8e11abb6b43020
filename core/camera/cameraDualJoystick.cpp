#include "core/camera/cameraDualJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

constexpr float kBaseSize = 11.69f;
// The view is 16:9: half its width is this many times the orthographic size.
constexpr float kAspect = 16.0f / 9.0f;
// The widest and the narrowest result view (orthographic sizes); fighters too far apart for the
// widest are framed as the winner alone.
constexpr float kResultMaxSize = 15.0f;
constexpr float kResultMinSize = 9.5f;
// How high above the framed fighters the view's centre sits, as a share of the view's half
// height: the fighters stand in the lower part, the health bars take the top.
constexpr float kResultLift = 0.25f;
// How far below the winner the loser may lie and still share the view, in world units.
constexpr float kResultFallen = 3.0f;
// The result's framing eases in at this rate (per second of real time).
constexpr float kResultEase = 2.5f;

} // namespace

float cameraDualJoystick::ViewSize(float distance, bool versus) {
    return 11.69f + (distance - 16.9f) / (versus ? 4.0f : 5.0f);
}

cameraDualJoystick::Framing cameraDualJoystick::ResultFraming(Vector2 winner, Vector2 loser) {
    // A fighter's torso is about 2 units from head to feet either way; keep that much margin.
    const float halfWidth = std::fabs(winner.x - loser.x) * 0.5f + 4;
    const float halfHeight = std::fabs(winner.y - loser.y) * 0.5f + 3;
    const float needed = std::max(halfWidth / kAspect, halfHeight / (1 - kResultLift));
    // A loser fallen well below the winner (into a pit) is not followed down.
    if (needed <= kResultMaxSize && loser.y > winner.y - kResultFallen) {
        const float size = std::max(needed, kResultMinSize);
        const Vector2 middle = (winner + loser) * 0.5f;
        return {{middle.x, middle.y + kResultLift * size}, size, true};
    }
    const float size = kResultMinSize;
    return {{winner.x, winner.y + kResultLift * size}, size, false};
}

Vector2 cameraDualJoystick::ShakeOffset(float strength, float seconds) {
    if (seconds < 0 || seconds >= kShakeSeconds || strength <= 0) return {};
    const float fade = 1 - seconds / kShakeSeconds;
    const float amplitude = kShakeAmplitude * Mathf::Clamp01(strength) * fade * fade;
    // Two unrelated frequencies, so the wobble does not read as a straight line.
    return {amplitude * std::sin(seconds * 71.0f), amplitude * 0.8f * std::sin(seconds * 53.0f + 1.3f)};
}

void cameraDualJoystick::Shake(float strength) {
    if (SaveGameData::CalmEffects().Value()) strength *= kCalmShake;
    const float remaining = shakeTime_ < kShakeSeconds ? shakeStrength_ * (1 - shakeTime_ / kShakeSeconds) : 0;
    if (strength <= remaining) return;
    shakeStrength_ = strength;
    shakeTime_ = 0;
}

void cameraDualJoystick::HoldResult(GameObject* winner, GameObject* loser) {
    winner_ = winner;
    loser_ = loser;
    holdingResult_ = winner != nullptr;
}

void cameraDualJoystick::Start() {
    if (!cam) cam = GetComponent<Camera>();
    GameManager* session = GameManager::Instance();
    bool survival = session && session->Survival();
    if (cam) cam->orthographicSize = survival ? cameraSurvialSize : tailleCamera;
    SmouthCamera = tailleCamera;
    shakeTime_ = kShakeSeconds;
}

void cameraDualJoystick::FrameResult() {
    const Vector2 w = winner_->transform()->position().xy();
    const Vector2 l = loser_ ? loser_->transform()->position().xy() : w;
    const Framing framing = ResultFraming(w, l);
    const Vector3 c = transform()->position();
    const float t = 1 - std::exp(-kResultEase * Time::unscaledDeltaTime());
    transform()->SetPosition({c.x + (framing.centre.x - c.x) * t, c.y + (framing.centre.y - c.y) * t, c.z});
    tailleCamera += (framing.size - tailleCamera) * t;
    if (cam) cam->orthographicSize = tailleCamera;
}

void cameraDualJoystick::Update() {
    // The last frame's shake comes off first: the follow works on the unshaken position.
    transform()->SetPosition(transform()->position() - shakeOffset_);
    shakeOffset_ = {};
    if (holdingResult_ && winner_) FrameResult();
    else if (Joueur && Joueur2) {
        GameManager* session = GameManager::Instance();
        GameMode mode = session ? session->GameMode : GameMode::Single;
        bool twoPlayerSurvival = session && session->TwoPlayerSurvival;
        Vector2 p1 = Joueur->transform()->position().xy();
        Vector2 p2 = Joueur2->transform()->position().xy();
        Vector3 c = transform()->position();
        float distance = Vector2::Distance(p1, p2);
        float size = tailleCamera;

        if (mode == GameMode::Survival && !twoPlayerSurvival) {
            xpos = (delay + p1.x - c.x) * 3;
            ypos = (p1.y - c.y) * 3;
            // The lone runner keeps the wide view it started with: the course needs it.
            size = cameraSurvialSize;
        } else if (mode == GameMode::Survival) {
            Vector2 t = (p1 + p2) * 0.5f;
            xpos = (delay + t.x - c.x) * 10;
            ypos = (t.y - c.y) * 3;
            size = std::max(kBaseSize + (distance - 16.9f) / 10.0f, TwoPlayerFocusValue);
        } else if (mode == GameMode::Versus) {
            Vector2 t = (p1 + p2) * 0.5f;
            xpos = (delay + t.x - c.x) * 3;
            ypos = (t.y - c.y) * 3;
            size = ViewSize(distance, true);
        } else {
            Vector2 t = (p1 * 5.0f + p2) / 6.0f;
            xpos = (delay + t.x - c.x) * 3;
            ypos = (t.y - c.y) * 3;
            size = ViewSize(distance, false);
        }

        float dt = Time::deltaTime();
        transform()->SetPosition({c.x + xpos * dt, c.y + ypos * dt, c.z});
        Vector3 moved = transform()->position();
        Vector3 j = Joueur->transform()->position();
        Zoom = {moved.x - j.x, moved.y - j.y, 0};
        tailleCamera = size;
        if (cam) cam->orthographicSize = tailleCamera;
    }

    // The shake runs on real time, so slow motion does not stretch it; a held frame (a hit-stop)
    // has no time and holds the shake where it is.
    if (shakeTime_ < kShakeSeconds) {
        const Vector2 offset = ShakeOffset(shakeStrength_, shakeTime_);
        shakeTime_ += Time::unscaledDeltaTime();
        shakeOffset_ = {offset.x, offset.y, 0};
        transform()->SetPosition(transform()->position() + shakeOffset_);
    }
}

} // namespace vf
