/*
 * Runs the coin burst as coroutines over one overlay and one pool of coin pictures. IESpawn
 * darkens the screen, scatters the coins, starts a Fly for each and, one MoveTime later, adds the
 * amount to the saved balance and fades back. The amount sits in owed_ from the first step until
 * that payment, so OnDisable can pay what an interrupted run still owes. Flights aren't awaited:
 * the payment is timed by MoveTime alone, which is also the length of each flight.
 */
#include "ui/CoinSpawnUI.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"
#include "services/AlphaExtensions.h"
#include "services/SmoothDamp.h"
#include "ui/CoinPictures.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr int kPoolCoins = 10;
constexpr float kCoinSize = 56;
// How near the alpha must come to its goal for a fade to end: with a blackAlpha of 0.7 the fade in
// stops once alpha is above 0.69.
constexpr float kCloseEnough = 0.01f;

// Slow at both ends, fastest in the middle: 0.25 gives 0.156, 0.5 gives 0.5, and 0 and 1 map to
// themselves.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

} // namespace

CoinSpawnUI* CoinSpawnUI::Build(RectTransform* canvas, RectTransform* button, RectTransform* target) {
    BuildScope scope;
    RectTransform* root = Widgets::MakeFill(canvas, "CoinSpawn");
    Image* overlay = Widgets::AddImage(root, Palette::Night.WithAlpha(0));
    overlay->raycastTarget = false;
    RectTransform* holder = Widgets::MakeRect(root, "Coins", {0.5f, 0.5f}, {0, 40}, {0, 0});
    for (int i = 0; i < kPoolCoins; ++i) CoinPictures::Make(holder, kCoinSize);
    auto* spawn = root->gameObject()->AddComponent<CoinSpawnUI>();
    spawn->coinHolder = holder->transform();
    spawn->moveCurve = EaseInOut;
    spawn->blockRayCastImage = overlay;
    spawn->coinTarget = target;
    spawn->coinButton = button;
    return spawn;
}

void CoinSpawnUI::Test() { StartCoroutine(IESpawn(10)); }

Routine CoinSpawnUI::IESpawn(int coinValue) {
    // Booked before the first wait, so a run stopped during the fade in is still paid by
    // OnDisable.
    owed_ += coinValue;
    Transform* button = coinButton ? coinButton->transform() : nullptr;
    // Read before the button is moved to the front, so that the end of the run can put it back.
    const int buttonPlace = button ? button->GetSiblingIndex() : 0;
    if (blockRayCastImage) {
        blockRayCastImage->raycastTarget = true;
        ImageExtension::SetAlpha(blockRayCastImage, 0);
        // The counter, a sibling of the effect, is drawn last, above the dark.
        if (button && button->parent() == transform()->parent())
            button->SetSiblingIndex(button->parent()->childCount() - 1);
        while (std::abs(blockRayCastImage->color.a - blackAlpha) > kCloseEnough) {
            ImageExtension::SetAlpha(blockRayCastImage, SmoothDamp(blockRayCastImage->color.a, blackAlpha, blackVelocity,
                                                                   blackTimeIn, Time::deltaTime()));
            co_await NextFrame();
        }
    }

    coins.clear();
    const int pool = coinHolder ? coinHolder->childCount() : 0;
    for (int i = 0; i < pool; ++i) {
        if (RectTransform* coin = GetCoinObject()) {
            coins.emplace_back(coin);
            const float angle = Random::Range(0.0f, 2 * kPi);
            // The square root spreads the coins evenly over the disc's area instead of crowding
            // its centre: with a radius of 100, a draw of 0.25 gives 50, and the disc inside that
            // reach is a quarter of the whole.
            const float reach = SpawnRadius * std::sqrt(Random::Range(0.0f, 1.0f));
            coin->SetAnchoredPosition(Vector2{std::cos(angle), std::sin(angle)} * reach);
        }
        // Waited even when no coin was free, so the length of this phase depends on the pool's
        // size, not on how many coins appeared: 10 entries at 0.1 s take about a second.
        co_await WaitForSeconds(spawnDuration);
    }
    for (const Ref<RectTransform>& coin : coins)
        if (coin) StartCoroutine(Fly(coin));
    co_await WaitForSeconds(MoveTime);
    // Taken off before the balance changes, so a disable set off by the change would not pay this
    // run again.
    owed_ -= coinValue;
    SaveGameData::Coin().SetValue(SaveGameData::Coin().Value() + coinValue);
    blackVelocity = 0;

    if (blockRayCastImage) {
        while (std::abs(blockRayCastImage->color.a) > kCloseEnough) {
            ImageExtension::SetAlpha(blockRayCastImage, SmoothDamp(blockRayCastImage->color.a, 0, blackVelocity,
                                                                   blackTimeOut, Time::deltaTime()));
            co_await NextFrame();
        }
        // The loop stops a little short of zero, so the last trace of dark is removed here.
        ImageExtension::SetAlpha(blockRayCastImage, 0);
        blockRayCastImage->raycastTarget = false;
    }
    if (button) button->SetSiblingIndex(buttonPlace);
    Log::Info("Move Coin Done22222222222222222");
}

Routine CoinSpawnUI::Fly(Ref<RectTransform> coin) {
    const Vector2 from = CoinPictures::ScreenPoint(coin);
    for (float t = 0; t <= MoveTime; t += Time::deltaTime()) {
        if (!coin) co_return;
        // Read anew each frame, so the coins still arrive if the counter moves during the flight.
        const Vector2 to = CoinPictures::ScreenPoint(coinTarget);
        const float k = moveCurve ? moveCurve(t / MoveTime) : t / MoveTime;
        CoinPictures::MoveTo(coin, from + (to - from) * k);
        co_await NextFrame();
    }
    // Being inactive is what returns the coin to the pool.
    if (coin) coin->gameObject()->SetActive(false);
}

RectTransform* CoinSpawnUI::GetCoinObject() {
    if (coinHolder)
        for (Transform* child : coinHolder->children())
            if (!child->gameObject()->activeSelf()) {
                child->gameObject()->SetActive(true);
                return child->gameObject()->GetComponent<RectTransform>();
            }
    Log::Error("Coin Pooled Limited");
    return nullptr;
}

void CoinSpawnUI::OnDisable() {
    // Runs cut short are paid now; their routines end with the object.
    if (owed_ > 0) {
        Log::Info("CoinSpawnUI: " + std::to_string(owed_) + " coins of a run cut short; paid now");
        SaveGameData::Coin().SetValue(SaveGameData::Coin().Value() + owed_);
        owed_ = 0;
    }
    if (blockRayCastImage) {
        ImageExtension::SetAlpha(blockRayCastImage, 0);
        blockRayCastImage->raycastTarget = false;
    }
    blackVelocity = 0;
    if (coinHolder)
        for (Transform* child : coinHolder->children()) child->gameObject()->SetActive(false);
}

} // namespace vf
