/*
 * Shows the win reward and pays it out in shares as coins fly to the counter. Enabling the object
 * starts it: the whole payable amount is recorded in CoinsOwed, then after a delay the coin effect
 * calls back and each share is paid from that debt. count_ holds the shares still to pay and is
 * the one guard against paying twice, so whatever pays must lower it. If the object is disabled
 * early or has no effect to fly coins, PayRest settles what is left in one go.
 */
#include "ui/ReardInGameCoin.h"

#include <string>

#include "progression/CoinsOwed.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "ui/CoinPictures.h"
#include "ui/CoinText.h"
#include "ui/MenuIcons.h"
#include "ui/RoyalCollectingController.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr int kPoolCoins = 10;
constexpr float kCoinSize = 56;

Image* AddCoinIcon(RectTransform* parent, Vector2 anchor, Vector2 position, float size) {
    RectTransform* rect = Widgets::MakeRect(parent, "Coin", anchor, position, {size, size});
    Image* icon = Widgets::AddImage(rect, Color::White());
    icon->drawing = MenuIcons::Coin();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return icon;
}

RectTransform* MakePill(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                        Color color) {
    RectTransform* pill = Widgets::MakeRect(parent, name, anchor, position, size);
    // A corner radius of half the height gives fully round ends: 46 for the reward's height of 92.
    Image* back = Widgets::AddImage(pill, color, size.y * 0.5f);
    back->outlineWidth = 4;
    back->outlineColor = Palette::Ink;
    back->raycastTarget = false;
    return pill;
}

} // namespace

ReardInGameCoin::Parts ReardInGameCoin::Build(RectTransform* canvas) {
    BuildScope scope;
    RectTransform* root = Widgets::MakeFill(canvas, "WinTextWithCoin");
    RectTransform* title = Widgets::MakeRect(root, "Title", {0.5f, 0.5f}, {0, 110}, {1000, 150});
    Widgets::AddTitle(title, "YOU WIN!", 110, Palette::Gold);

    RectTransform* reward = MakePill(root, "Reward", {0.5f, 0.5f}, {0, -30}, {280, 92}, Palette::Panel);
    Image* rewardCoin = AddCoinIcon(reward, {0, 0.5f}, {18, 0}, 70);
    Text* amount = Widgets::AddTitle(Widgets::MakeRect(reward, "rewardText", {1, 0.5f}, {-24, 0}, {170, 80}), "", 60,
                                     Palette::Gold);
    amount->alignment = TextAnchor::MiddleRight;

    // Under fighter 2's health bar and weapon name, on the side the menus keep their counter.
    RectTransform* counter = MakePill(root, "CoinCounter", {1, 1}, {-28, -150}, {210, 66}, Palette::Dusk);
    Image* counterCoin = AddCoinIcon(counter, {0, 0.5f}, {10, 0}, 50);
    Text* balance = Widgets::AddTitle(Widgets::MakeRect(counter, "Amount", {1, 0.5f}, {-18, 0}, {130, 50}), "", 36,
                                      Palette::Gold);
    balance->alignment = TextAnchor::MiddleRight;
    counter->gameObject()->AddComponent<CoinText>()->coinText = balance;

    RectTransform* holder = Widgets::MakeFill(root, "Coins");
    // The pictures wait under a holder of their own, which fills the screen so that they can
    // travel from the reward to the counter.
    for (int i = 0; i < kPoolCoins; ++i) CoinPictures::Make(holder, kCoinSize);

    auto* effect = root->gameObject()->AddComponent<RoyalCollectingController>();
    effect->startPoint = rewardCoin->GetComponent<RectTransform>();
    effect->target = counterCoin->GetComponent<RectTransform>();
    effect->counter = counter;
    effect->coinHolder = holder;
    effect->coinSize = kCoinSize;
    effect->collectClip = AudioSystem::Named("coin");

    auto* win = root->gameObject()->AddComponent<ReardInGameCoin>();
    win->rewardText = amount;
    win->collecting = effect;
    // Left inactive, since OnEnable is what starts the payout: the caller switches the object on
    // when the win is to be shown.
    root->gameObject()->SetActive(false);
    return {root->gameObject(), title};
}

void ReardInGameCoin::Awake() {
    if (GameManager* session = GameManager::Instance(); session && rewardText)
        rewardText->text = std::to_string(session->WinMatchCoin);
}

void ReardInGameCoin::OnEnable() {
    GameManager* session = GameManager::Instance();
    if (!session) {
        Log::Error("ReardInGameCoin: there is no session (GameManager), so no win reward to pay");
        return;
    }
    coin_ = session->WinMatchCoin;
    share_ = session->priceFlyCoin;
    // Checked before the division below, which a share of 0 would break.
    if (share_ <= 0) {
        Log::Error("ReardInGameCoin: GameManager.priceFlyCoin is " + std::to_string(share_) +
                   "; it must be above 0 for a win to pay coins, so this win pays none");
        // With nothing left to pay, OnDisable will not pay anything for this win either.
        count_ = 0;
        return;
    }
    // Owed from the moment the win shows, whatever happens to the flight.
    count_ = coin_ / share_;
    // Only whole shares are owed: 50 coins in shares of 5 make a count of 10 and a debt of 50.
    CoinsOwed::Owe(count_ * share_);
    if (rewardText) rewardText->text = std::to_string(coin_);
    StartCoroutine(Reward());
}

Routine ReardInGameCoin::Reward() {
    co_await WaitForSeconds(Delay);
    const int shares = count_;
    Log::Warning("amount: " + std::to_string(shares));
    if (!collecting) {
        Log::Error("ReardInGameCoin: no coin effect to fly the reward; paid at once");
        PayRest();
        co_return;
    }
    // The effect may call back after this component is gone; the reference then tests false and
    // the callback does nothing.
    Ref<ReardInGameCoin> self(this);
    // The first callback pays a share. The second only lowers the number on the reward, as coin_
    // plays no part in the payment once the count is set.
    collecting->CollectItem(
        shares,
        [self] {
            if (self) self->PayShare();
        },
        [self] {
            if (!self) return;
            self->coin_ -= self->share_;
            if (self->rewardText) self->rewardText->text = std::to_string(self->coin_);
        });
}

void ReardInGameCoin::PayShare() {
    // A coin that lands after PayRest has settled everything finds 0 here and pays nothing more.
    if (count_ <= 0) return;
    --count_;
    CoinsOwed::Pay(share_);
    Log::Warning("Coin MOVE Complete");
}

void ReardInGameCoin::OnDisable() {
    // Leaving the screen (a new scene, the replay) before every coin has landed.
    if (count_ <= 0) return;
    Log::Info("ReardInGameCoin: " + std::to_string(count_) + " coins of the reward had not landed; paid now");
    PayRest();
}

void ReardInGameCoin::PayRest() {
    // Taken before the count is cleared. With 4 of 10 shares of 5 landed, 6 * 5 = 30 is paid here.
    const int rest = count_ * share_;
    count_ = 0;
    CoinsOwed::Pay(rest);
}

} // namespace vf
