/*
 * Turns landed hits and the knock-out into camera shake, frame pacing, a fading flash and
 * confetti. Awake subscribes OnHit to the hit event, and OnDestroy must drop that subscription
 * because the callback captures this object. KnockOut is called directly; it starts the flash that
 * Update then fades in unscaled time. Frame pacing is requested only when a render device exists,
 * while the shake needs only a main camera carrying the joystick component.
 */
#include "core/match/FightImpact.h"

#include <algorithm>
#include <cmath>

#include "core/camera/cameraDualJoystick.h"
#include "core/hits/HitImpact.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/ui/Image.h"
#include "progression/SaveGameData.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

cameraDualJoystick* FightCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->GetComponent<cameraDualJoystick>() : nullptr;
}

} // namespace

int FightImpact::HitStopFrames(float strength) {
    if (strength < HitImpact::kHeavy) return 0;
    // Maps the range from kHeavy to 1 onto 0 to 1: a strength halfway between gives 0.5, which
    // adds one frame to the base 3, so 4.
    const float over = (strength - HitImpact::kHeavy) / (1 - HitImpact::kHeavy);
    return 3 + static_cast<int>(std::lround(2 * Mathf::Clamp01(over)));
}

float FightImpact::FlashAlpha(bool knockOut, bool calm) {
    const float alpha = knockOut ? 0.75f : 0.0f;
    // A calmed knock-out flash starts at 0.75 x 0.25 = 0.1875.
    return calm ? alpha * 0.25f : alpha;
}

bool FightImpact::Watched() { return RenderSystem::Of(Runtime::Current()).device() != nullptr; }

void FightImpact::Awake() {
    Instance = this;
    hitSubscription_ = HitImpact::Landed().Subscribe([this](const HitImpact& hit) { OnHit(hit); });
}

void FightImpact::OnDestroy() {
    HitImpact::Landed().Unsubscribe(hitSubscription_);
    // Cleared only if it still points here, so a newer instance that has replaced this one stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void FightImpact::OnHit(const HitImpact& hit) {
    if (!hit.heavy()) return;
    if (cameraDualJoystick* camera = FightCamera()) camera->Shake(hit.strength);
    if (Watched()) Runtime::Current().PaceFrames(HitStopFrames(hit.strength), 0);
}

void FightImpact::KnockOut() {
    Flash(FlashAlpha(true, SaveGameData::CalmEffects().Value()));
    if (cameraDualJoystick* camera = FightCamera()) camera->Shake(1);
    SoundManager::PlayOneShot(sting, 1);
    if (Watched()) Runtime::Current().PaceFrames(kKnockOutSlowFrames, kKnockOutPace);
}

void FightImpact::Flash(float alpha) {
    flashAlpha_ = alpha;
    // Restarting the clock lets a flash that arrives during a fade run its full length.
    flashTime_ = 0;
    if (flash) flash->color = Color::White().WithAlpha(alpha);
}

void FightImpact::Update() {
    // A fully faded flash stops here, so the image is not written again until the next Flash.
    if (!flash || flash->color.a <= 0) return;
    flashTime_ += Time::unscaledDeltaTime();
    const float left = 1 - Mathf::Clamp01(flashTime_ / kFlashFadeSeconds);
    // Squaring makes the fade fast at first and gentle at the end: after 0.15 of the 0.3 seconds,
    // an alpha of 0.75 is down to 0.1875.
    flash->color = Color::White().WithAlpha(flashAlpha_ * left * left);
}

void FightImpact::Celebrate(Vector2 at, Color side) {
    GameObject* go = GameObject::Create("Confetti");
    go->transform()->SetPosition({at.x, at.y + 1.5f, 0});
    auto* confetti = go->AddComponent<ParticleSystem>();
    confetti->loop = false;
    confetti->duration = 1.2f;
    // With no steady emission, all the confetti comes from the two bursts, 70 at once and 40 more
    // after 0.35 seconds.
    confetti->emissionRate = 0;
    confetti->bursts = {{0, 70}, {0.35f, 40}};
    confetti->startLifetime = {1.6f, 2.6f};
    confetti->startSpeed = {7, 13};
    confetti->startSize = {0.22f, 0.36f};
    confetti->endSizeFactor = 0.8f;
    confetti->startColorChoices = {side, side, Color{1.0f, 0.784f, 0.235f, 1}, Color::White()};
    confetti->endColor = Color::White().WithAlpha(0);
    confetti->gravityModifier = 0.35f;
    confetti->drag = 1.2f;
    confetti->shape.type = EmitterShape::Cone;
    confetti->shape.angle = 40;
    confetti->shape.radius = 1.2f;
    confetti->look = ParticleLook::Square;
    // Real time: the result may run in slow motion and the confetti should still fly.
    confetti->useUnscaledTime = true;
    confetti->sortingLayerOrder = 20;
    confetti->sortingOrder = 8;
}

} // namespace vf
