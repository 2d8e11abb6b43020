/*
 * Builds the results panel of a run and settles its reward. SetInformation fills in the figures
 * and clears the payment state, so it must run before the opening effect ends;
 * OnDialogOpenComplete then turns killNumber into a debt in CoinsOwed and starts the delayed
 * flight. From there SaveCoin holds the part not yet paid: landing coins reduce it share by share,
 * and leaving through either button pays what is left. shownReward_ runs beside it for display,
 * because the figure drops when a coin leaves and the payment happens when it lands.
 */
#include "ui/dialogs/SurvivalEndDialog.h"

#include <string>

#include "progression/CoinsOwed.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "services/GameSceneManager.h"
#include "ui/CoinPictures.h"
#include "ui/CoinText.h"
#include "ui/MenuIcons.h"
#include "ui/RoyalCollectingController.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {
namespace {

constexpr float kCoinSize = 52;

// Read both for the figure shown and for the sum owed, so the two agree as long as the session's
// value stays the same between those calls. Without a GameManager it falls back to 10.
int CoinPerKill() {
    GameManager* session = GameManager::Instance();
    return session ? session->WinSurvivalCoinPerKill : 10;
}

// A figure with its caption under it, in one column of the panel.
Text* Figure(const DialogFrame& frame, const std::string& name, const std::string& caption, float x, Color color) {
    RectTransform* value = frame.Place(name, {x, 40}, {220, 90});
    Text* text = Widgets::AddTitle(value, "0", 72, color);
    RectTransform* label = frame.Place(name + "Caption", {x, -20}, {220, 34});
    Widgets::AddText(label, caption, 24, Palette::Text);
    return text;
}

Image* CoinPicture(RectTransform* rect) {
    Image* picture = Widgets::AddImage(rect, Color::White());
    picture->drawing = MenuIcons::Coin();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return picture;
}

// The player's coins, at the panel's top right, where the reward's coins land.
Image* CoinCounter(const DialogFrame& frame, RectTransform** pill) {
    *pill = frame.Place("coinDisplay", {250, 150}, {220, 64});
    Widgets::AddImage(*pill, Palette::Night, 32)->raycastTarget = false;
    Image* coin = CoinPicture(Widgets::MakeRect(*pill, "Coin", {0, 0.5f}, {10, 0}, {48, 48}));
    Text* amount = Widgets::AddTitle(Widgets::MakeRect(*pill, "Amount", {1, 0.5f}, {-18, 0}, {140, 50}), "", 34,
                                     Palette::Gold);
    amount->alignment = TextAnchor::MiddleRight;
    (*pill)->gameObject()->AddComponent<CoinText>()->coinText = amount;
    // The coin is returned because it is the landing target, while the pill goes out through the
    // pointer for the effect's counter field.
    return coin;
}

} // namespace

SurvivalEndDialog* SurvivalEndDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "SurvivalEndDialog", {820, 460}, "RUN OVER", Palette::Orange);
    auto* dialog = frame.root->gameObject()->AddComponent<SurvivalEndDialog>();
    dialog->scoreText = Figure(frame, "scoreText", "KNOCKED OUT", -250, Palette::Text);
    dialog->bestText = Figure(frame, "bestText", "BEST", 0, Palette::Gold);
    dialog->rewardText = Figure(frame, "rewardText", "COINS", 250, Palette::Gold);
    Image* rewardCoin = CoinPicture(frame.Place("rewardCoin", {150, 40}, {kCoinSize, kCoinSize}));
    RectTransform* counter = nullptr;
    Image* counterCoin = CoinCounter(frame, &counter);
    RectTransform* holder = Widgets::MakeFill(frame.root, "Coins");
    // One picture for each coin that flies; PayAfter asks for the same constant, which keeps the
    // two counts equal.
    for (int i = 0; i < kFlyingCoins; ++i) CoinPictures::Make(holder, kCoinSize);
    auto* effect = frame.root->gameObject()->AddComponent<RoyalCollectingController>();
    effect->startPoint = rewardCoin->GetComponent<RectTransform>();
    effect->target = counterCoin->GetComponent<RectTransform>();
    effect->counter = counter;
    effect->coinHolder = holder;
    effect->coinSize = kCoinSize;
    effect->collectClip = AudioSystem::Named("coin");
    dialog->royalCollecting = effect;
    dialog->homeButton =
        Widgets::MakeButton(frame.panel, "homeButton", "HOME", {0.5f, 0}, {-150, 44}, {240, 88}, Palette::Blue);
    dialog->replayButton =
        Widgets::MakeButton(frame.panel, "replayButton", "REPLAY", {0.5f, 0}, {150, 44}, {240, 88}, Palette::Orange);
    dialog->replayButton->focusFirst = true;
    frame.AddSlide();
    return dialog;
}

void SurvivalEndDialog::Start() {
    listeners_.Add(homeButton, [this] { OnHomeClicked(); });
    listeners_.Add(replayButton, [this] { OnReplayButtonClicked(); });
}

void SurvivalEndDialog::OnDestroy() {
    listeners_.Clear();
    DialogOf<SurvivalEndDialog>::OnDestroy();
}

void SurvivalEndDialog::SetInformation(int bestScore, int kills) {
    SaveGameData::TournamentSecondChanged().SetValue(false);
    if (bestText) bestText->text = std::to_string(bestScore);
    if (scoreText) scoreText->text = std::to_string(kills);
    if (rewardText) rewardText->text = std::to_string(kills * CoinPerKill());
    killNumber = kills;
    // Clears what an earlier run may have left, so a coin of that run still landing finds nothing
    // to pay.
    SaveCoin = 0;
    coinsLeftToPay_ = 0;
}

void SurvivalEndDialog::OnDialogOpenComplete() {
    Dialog::OnDialogOpenComplete();
    const int coin = killNumber * CoinPerKill();
    SaveCoin = coin;
    // The whole sum is registered before the first payment, and the later Pay calls together add
    // up to it.
    CoinsOwed::Owe(coin);
    Log::Info("Survial end kill number: " + std::to_string(killNumber));
    // Whole-number division: 30 coins give five shares of 6, while 14 give five shares of 2 and
    // leave 4 in SaveCoin for PayTheRest. A reward under 5 gives a share of 0 and is paid entirely
    // on leaving.
    const int share = coin / kFlyingCoins;
    Log::Info("Survival end coin: " + std::to_string(coin));
    if (coin <= 0) return;
    StartCoroutine(PayAfter(kPayoutDelay, share));
}

Routine SurvivalEndDialog::PayAfter(float seconds, int share) {
    // Waits in real time, so a slowed or stopped game clock does not hold the reward back.
    co_await WaitForSecondsRealtime(seconds);
    shownReward_ = SaveCoin;
    coinsLeftToPay_ = kFlyingCoins;
    FlyRewardCoins(
        kFlyingCoins,
        [this, share] {
            // The figure counts down as coins leave: 30 goes to 24, 18, 12, 6 and 0.
            shownReward_ -= share;
            if (rewardText) rewardText->text = std::to_string(shownReward_);
        },
        [this, share] {
            // The first test drops the extra call after the last coin and any landing that follows
            // PayTheRest; the second keeps a share from being taken out of a smaller remainder.
            if (coinsLeftToPay_ <= 0 || SaveCoin < share) return;
            CoinsOwed::Pay(share);
            SaveCoin -= share;
            --coinsLeftToPay_;
        });
}

void SurvivalEndDialog::FlyRewardCoins(int coins, std::function<void()> launched, std::function<void()> landed) {
    // Neither callback runs on this path, so rewardText keeps the full figure.
    if (!royalCollecting) {
        Log::Error("SurvivalEndDialog: no coin effect to fly the reward; paid at once");
        PayTheRest();
        return;
    }
    // CollectItem takes the landing callback first, the reverse of this method's own order.
    royalCollecting->CollectItem(coins, std::move(landed), std::move(launched));
}

// Zeroing both fields makes a second call pay nothing and disarms the landing callback, so leaving
// in mid-flight does not pay a coin twice. With 30 owed and two coins landed, SaveCoin is 18 and
// that is the amount paid here.
void SurvivalEndDialog::PayTheRest() {
    if (SaveCoin > 0) CoinsOwed::Pay(SaveCoin);
    SaveCoin = 0;
    coinsLeftToPay_ = 0;
}

void SurvivalEndDialog::OnHomeClicked() {
    gameObject()->SetActive(false);
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
    PayTheRest();
}

void SurvivalEndDialog::OnReplayButtonClicked() {
    gameObject()->SetActive(false);
    // Without a loader no replay starts, but the rest of the reward is still paid.
    if (GameSceneManager* loader = GameSceneManager::Instance()) loader->ReplayGame();
    PayTheRest();
}

} // namespace vf
