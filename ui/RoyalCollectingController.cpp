#include "ui/RoyalCollectingController.h"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundManager.h"
#include "ui/CoinPictures.h"

namespace vf {
namespace {

constexpr float kPulseSeconds = 0.18f;
constexpr float kPulseGrowth = 0.15f;
constexpr float kArcShare = 0.25f; // the flight bows out by this share of its length

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
float EaseIn(float t) { return t * t; }

// A point of the quadratic curve from a to b bowed through c.
Vector2 Bow(Vector2 a, Vector2 c, Vector2 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

} // namespace

void RoyalCollectingController::CollectItem(int quantity, std::function<void()> completeOne,
                                            std::function<void()> OnStart) {
    StartCoroutine(Launch(quantity, std::move(completeOne), std::move(OnStart)));
}

Routine RoyalCollectingController::Launch(int quantity, std::function<void()> completeOne,
                                          std::function<void()> OnStart) {
    // This burst's coins still in the air, shared with their flights.
    auto flying = std::make_shared<int>(0);
    for (int i = 0; i < quantity; ++i) {
        const Vector2 from = CoinPictures::ScreenPoint(startPoint);
        const float angle = Random::Range(0.0f, 2 * kPi);
        const float reach = popRadius * std::sqrt(Random::Range(0.25f, 1.0f));
        const Vector2 popTo = from + Vector2{std::cos(angle), std::sin(angle)} * reach;
        if (RectTransform* coin = FreeCoin()) {
            ++inFlight_;
            ++*flying;
            StartCoroutine(Fly(coin, from, popTo, [completeOne, flying] {
                --*flying;
                if (completeOne) completeOne();
            }));
        }
        if (OnStart) OnStart();
        co_await WaitForSecondsRealtime(emissionRate);
    }
    // The extra completion comes last, so it pays only what no landing has paid.
    while (*flying > 0) co_await NextFrame();
    if (completeOne) completeOne();
}

Routine RoyalCollectingController::Fly(Ref<RectTransform> coin, Vector2 from, Vector2 popTo,
                                       std::function<void()> landed) {
    coin->gameObject()->SetActive(true);
    for (float t = 0; t < popSeconds; t += Time::unscaledDeltaTime()) {
        if (!coin) break; // a picture gone mid-flight still lands: its share is paid
        const float k = EaseOut(t / popSeconds);
        CoinPictures::MoveTo(coin, from + (popTo - from) * k);
        coin->SetVisualScale(0.4f + 0.6f * k);
        co_await NextFrame();
    }
    // The flight bows to one side, so a burst fans out on its way up.
    const Vector2 to = CoinPictures::ScreenPoint(target);
    const Vector2 path = to - popTo;
    const Vector2 side{-path.y, path.x};
    const Vector2 bend = (popTo + to) * 0.5f + side * (kArcShare * (popTo.x <= to.x ? 1.0f : -1.0f));
    for (float t = 0; t < flySeconds; t += Time::unscaledDeltaTime()) {
        if (!coin) break; // a picture gone mid-flight still lands: its share is paid
        const float k = EaseIn(t / flySeconds);
        CoinPictures::MoveTo(coin, Bow(popTo, bend, to, k));
        coin->SetVisualScale(1 - 0.3f * k);
        co_await NextFrame();
    }
    if (coin) coin->gameObject()->SetActive(false);
    --inFlight_;
    Landed();
    if (landed) landed();
}

void RoyalCollectingController::Landed() {
    pulse_ = 1;
    SoundManager::PlayOneShot(collectClip, 1);
}

RectTransform* RoyalCollectingController::FreeCoin() {
    if (!coinHolder) return nullptr;
    for (Transform* child : coinHolder->transform()->children())
        if (!child->gameObject()->activeSelf())
            if (auto* coin = child->gameObject()->GetComponent<RectTransform>()) return coin;
    return CoinPictures::Make(coinHolder, coinSize);
}

void RoyalCollectingController::Update() {
    if (pulse_ <= 0) return;
    pulse_ = std::max(0.0f, pulse_ - Time::unscaledDeltaTime() / kPulseSeconds);
    if (counter) counter->SetVisualScale(1 + kPulseGrowth * std::sin(pulse_ * kPi));
}

void RoyalCollectingController::OnDisable() {
    // Its routines are gone with the object; the coins they flew go back to the pool.
    inFlight_ = 0;
    pulse_ = 0;
    if (counter) counter->SetVisualScale(1);
    if (coinHolder)
        for (Transform* child : coinHolder->transform()->children()) child->gameObject()->SetActive(false);
}

} // namespace vf
