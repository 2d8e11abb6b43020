/*
 * Builds the coin shop dialog and carries a video reward from payment to display. The coins enter
 * the saved balance as soon as the video completes, while `coinText->held` keeps them out of the
 * balance on show until flying coins bring them over. A reward passes from WatchVideoComplete
 * through ShowRewardNotice and CollectReward to the launch and landing callbacks, and ends in
 * FinishReward. `flying_` marks the flight; `noticeAmount_` is what the notice still shows. A
 * price given to ShowForPrice adds a line telling how many coins are lacking.
 */
#include "ui/ShopDialog.h"

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"
#include "ui/CoinPictures.h"
#include "ui/CoinText.h"
#include "ui/MenuIcons.h"
#include "ui/RewardedVideo.h"
#include "ui/RoyalCollectingController.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Shared by the coin pictures and the flight effect's `coinSize`, so both work with one size.
constexpr float kCoinSize = 56;

Image* AddPicture(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  std::shared_ptr<const VectorDrawing> drawing) {
    RectTransform* rect = Widgets::MakeRect(parent, name, anchor, position, size);
    Image* picture = Widgets::AddImage(rect, Color::White());
    picture->drawing = std::move(drawing);
    picture->preserveAspect = true;
    // Decoration must not catch touches meant for the controls around it.
    picture->raycastTarget = false;
    return picture;
}

Image* AddCard(RectTransform* rect, Color color, float radius) {
    Image* card = Widgets::AddImage(rect, color, radius);
    card->outlineWidth = 4;
    card->outlineColor = Palette::Ink;
    card->raycastTarget = false;
    return card;
}

// The balance on the panel: where the reward's coins land.
CoinText* BuildBalance(const DialogFrame& frame, Image** coin) {
    // The CoinText goes on this pill rather than on the number inside it, so Build gets the whole
    // pill as the effect's counter. `coin` hands back the picture the flight aims at.
    RectTransform* pill = frame.Place("coinDisplay", {0, 104}, {250, 72});
    AddCard(pill, Palette::Night, 36);
    *coin = AddPicture(pill, "Coin", {0, 0.5f}, {12, 0}, {54, 54}, MenuIcons::Coin());
    Text* amount = Widgets::AddTitle(Widgets::MakeRect(pill, "Amount", {1, 0.5f}, {-20, 0}, {160, 54}), "", 38,
                                     Palette::Gold);
    amount->alignment = TextAnchor::MiddleRight;
    auto* text = pill->gameObject()->AddComponent<CoinText>();
    text->coinText = amount;
    return text;
}

Button* BuildVideoOffer(const DialogFrame& frame) {
    RectTransform* card = frame.Place("VideoOffer", {0, -86}, {640, 170});
    AddCard(card, Palette::Dusk, 26);
    AddPicture(card, "Video", {0, 0.5f}, {26, 0}, {116, 86}, MenuIcons::Video());
    RectTransform* reward = Widgets::MakeRect(card, "Reward", {0, 0.5f}, {164, 26}, {220, 64});
    AddPicture(reward, "Coin", {0, 0.5f}, {0, 0}, {52, 52}, MenuIcons::Coin());
    // The label is made from the constant that WatchVideoComplete pays, so offer and payment can't
    // drift apart.
    Text* amount = Widgets::AddTitle(Widgets::MakeRect(reward, "Amount", {0, 0.5f}, {60, 0}, {160, 64}),
                                     "+" + std::to_string(ShopDialog::kVideoReward), 50, Palette::Gold);
    amount->alignment = TextAnchor::MiddleLeft;
    Widgets::AddText(Widgets::MakeRect(card, "Caption", {0, 0.5f}, {164, -32}, {240, 40}), "Watch a video", 26,
                     Palette::Text, TextAnchor::MiddleLeft, true);
    Button* watch = Widgets::MakeButton(card, "watchVideoButton", "WATCH", {1, 0.5f}, {-24, 0}, {200, 88});
    watch->focusFirst = true;
    return watch;
}

// The coin reward notice: over the whole shop, so it alone takes touches and keys while shown. It
// sits low and dims lightly, so the balance it flies into stays in sight above it.
void BuildRewardNotice(RectTransform* root, ShopDialog* dialog, Image** coin) {
    RectTransform* notice = Widgets::MakeFill(root, "rewardNotice");
    Widgets::AddImage(notice, Palette::Night.WithAlpha(0.35f));
    RectTransform* panel = Widgets::MakeRect(notice, "NoticePanel", {0.5f, 0.5f}, {0, -160}, {480, 320});
    Image* card = Widgets::AddImage(panel, Palette::Panel.WithAlpha(1), 30);
    card->outlineWidth = 5;
    card->outlineColor = Palette::Ink;
    Widgets::AddTitle(Widgets::MakeRect(panel, "Title", {0.5f, 1}, {0, -24}, {440, 60}), "YOU GOT", 46, Palette::Text);
    RectTransform* amount = Widgets::MakeRect(panel, "Amount", {0.5f, 0.5f}, {0, 0}, {320, 100});
    *coin = AddPicture(amount, "Coin", {0, 0.5f}, {10, 0}, {92, 92}, MenuIcons::Coin());
    dialog->rewardAmountText =
        Widgets::AddTitle(Widgets::MakeRect(amount, "rewardAmountText", {1, 0.5f}, {-10, 0}, {200, 96}), "", 80,
                          Palette::Gold);
    dialog->rewardAmountText->alignment = TextAnchor::MiddleRight;
    Button* collect = Widgets::MakeButton(panel, "collectButton", "COLLECT", {0.5f, 0}, {0, 22}, {280, 86});
    collect->focusFirst = true;
    dialog->collectButton = collect;
    dialog->rewardNotice = notice->gameObject();
    // Hidden until ShowRewardNotice; IsRewardNoticeShown reads this same active flag.
    notice->gameObject()->SetActive(false);
}

} // namespace

ShopDialog* ShopDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "ShopDialog", {760, 440}, "COIN SHOP", Palette::Gold);
    auto* dialog = frame.root->gameObject()->AddComponent<ShopDialog>();
    Image* balanceCoin = nullptr;
    dialog->coinText = BuildBalance(frame, &balanceCoin);
    dialog->shortNotice =
        Widgets::AddText(frame.Place("shortNotice", {0, 34}, {680, 40}), "", 26, Palette::Orange,
                         TextAnchor::MiddleCenter, true);
    dialog->shortNotice->gameObject()->SetActive(false);
    dialog->watchVideoButton = BuildVideoOffer(frame);
    frame.AddCloseButton(dialog);

    // The notice's coin is where the flight starts and the balance's coin is where it ends, so
    // both must be built before the effect is wired up. The holder gets one picture for each of
    // the kNoticeCoins that CollectReward sends.
    Image* noticeCoin = nullptr;
    BuildRewardNotice(frame.root, dialog, &noticeCoin);
    RectTransform* holder = Widgets::MakeFill(frame.root, "Coins");
    for (int i = 0; i < kNoticeCoins; ++i) CoinPictures::Make(holder, kCoinSize);
    auto* effect = frame.root->gameObject()->AddComponent<RoyalCollectingController>();
    effect->startPoint = noticeCoin->GetComponent<RectTransform>();
    effect->target = balanceCoin->GetComponent<RectTransform>();
    effect->counter = dialog->coinText->GetComponent<RectTransform>();
    effect->coinHolder = holder;
    effect->coinSize = kCoinSize;
    effect->collectClip = AudioSystem::Named("coin");
    dialog->collecting = effect;
    frame.AddSlide();
    return dialog;
}

void ShopDialog::Start() {
    listeners_.Add(watchVideoButton, [this] { OnWatchVideoButtonClicked(); });
    listeners_.Add(collectButton, [this] { CollectReward(); });
    // The new value is ignored because ShowShortfall reads the balance itself, less what is held
    // back. The callback captures `this`, so OnDestroy has to unsubscribe it.
    coinSubscription_ = SaveGameData::Coin().OnValueChange.Subscribe([this](int) { ShowShortfall(); });
}

void ShopDialog::OnDestroy() {
    listeners_.Clear();
    SaveGameData::Coin().OnValueChange.Unsubscribe(coinSubscription_);
    DialogOf<ShopDialog>::OnDestroy();
}

void ShopDialog::ShowForPrice(int price) {
    // Set before Show, because Open is what takes the price over.
    pendingPrice_ = price;
    Show();
}

void ShopDialog::Open() {
    neededPrice_ = pendingPrice_;
    // The price counts for one opening only: cleared here, it can't reappear when the shop is next
    // opened without one.
    pendingPrice_ = 0;
    ShowShortfall();
    DialogOf<ShopDialog>::Open();
}

void ShopDialog::RefreshBalance() {
    if (coinText) coinText->Refresh();
    ShowShortfall();
}

void ShopDialog::ShowShortfall() {
    if (!shortNotice) return;
    shortNotice->gameObject()->SetActive(neededPrice_ > 0);
    if (neededPrice_ <= 0) return;
    // Counts only the coins already shown as received, so this line agrees with the balance above
    // it. With a price of 300, 250 saved and 50 of them held, 200 are shown and the text says 100
    // more to go.
    const int shown = SaveGameData::Coin().Value() - (coinText ? coinText->held : 0);
    shortNotice->text = shown >= neededPrice_
                            ? "You have the " + std::to_string(neededPrice_) + " coins it costs now!"
                            : "Not enough coins: it costs " + std::to_string(neededPrice_) + ", " +
                                  std::to_string(neededPrice_ - shown) + " more to go";
}

void ShopDialog::OnWatchVideoButtonClicked() {
    // The video may outlast the dialog, so the callback holds a Ref and does nothing once the
    // dialog is gone.
    Ref<ShopDialog> self(this);
    RewardedVideo::ShowWithLoading([self] {
        if (self) self->WatchVideoComplete();
    });
}

void ShopDialog::WatchVideoComplete() {
    SaveGameData::Coin().SetValue(SaveGameData::Coin().Value() + kVideoReward);
    Log::Info("ShopDialog: a watched video paid " + std::to_string(kVideoReward) + " coins");
    // A reward while the last one is still flying in shows at once.
    if (!flying_) ShowRewardNotice(kVideoReward);
}

void ShopDialog::ShowRewardNotice(int amount) {
    // Adds rather than sets: a second reward before the first is collected joins it in one notice,
    // and `held` grows by the same amount. The balance has already risen by now, so the refresh
    // takes the new coins back out of view.
    noticeAmount_ += amount;
    if (coinText) {
        coinText->held += amount;
        RefreshBalance();
    }
    ShowNoticeAmount();
    if (collectButton) collectButton->SetInteractable(true);
    if (rewardNotice) rewardNotice->SetActive(true);
    // The notice answers the back key itself (Update), with its flight.
    UsingBlack = false;
}

void ShopDialog::ShowNoticeAmount() {
    if (rewardAmountText) rewardAmountText->text = std::to_string(noticeAmount_);
}

bool ShopDialog::IsRewardNoticeShown() const { return rewardNotice && rewardNotice->activeSelf(); }

void ShopDialog::Update() {
    DialogManager* manager = DialogManager::Instance();
    // Back collects only while this dialog is on top, so one opened above it keeps the key; during
    // a flight the press does nothing here.
    if (IsRewardNoticeShown() && !flying_ && Input::GetKeyDown(Key::Back) && manager && manager->GetTopDialog() == this)
        CollectReward();
}

void ShopDialog::CollectReward() {
    // Stops a second press from starting another flight, and an empty notice from starting any.
    if (flying_ || noticeAmount_ <= 0) return;
    if (!collecting) {
        FinishReward();
        return;
    }
    // The flag and both counters are set before CollectItem, since the callbacks return early
    // without the flag and count down from these values.
    flying_ = true;
    if (collectButton) collectButton->SetInteractable(false);
    // Whole-number division: 50 coins over 8 pictures would give 6 each, with the last bringing 8.
    // An amount smaller than the number of pictures gives a share of 0 and moves entirely with the
    // last one.
    const int share = noticeAmount_ / kNoticeCoins;
    landingsLeft_ = launchesLeft_ = kNoticeCoins;
    Ref<ShopDialog> self(this);
    collecting->CollectItem(
        kNoticeCoins, [self, share] { if (self) self->OnCoinLanded(share); },
        [self, share] { if (self) self->OnCoinLaunched(share); });
}

// The last share takes the remainder, so both counts end exactly right.
void ShopDialog::OnCoinLaunched(int share) {
    if (!flying_) return;
    noticeAmount_ = --launchesLeft_ > 0 ? noticeAmount_ - share : 0;
    ShowNoticeAmount();
}

void ShopDialog::OnCoinLanded(int share) {
    // Landings that arrive after FinishReward, for instance when the dialog was hidden mid-flight,
    // are ignored.
    if (!flying_) return;
    if (landingsLeft_ > 0) {
        --landingsLeft_;
        if (coinText) {
            coinText->held = landingsLeft_ > 0 ? coinText->held - share : 0;
            RefreshBalance();
        }
    }
    // Done once every coin is launched and none is still on its way.
    if (launchesLeft_ == 0 && collecting && collecting->CoinsInFlight() == 0) FinishReward();
}

void ShopDialog::FinishReward() {
    // The one place here that saves the paid coins, reached by a completed flight, by collecting
    // without an effect and by hiding the dialog.
    SaveGameData::Save();
    flying_ = false;
    noticeAmount_ = 0;
    landingsLeft_ = launchesLeft_ = 0;
    if (coinText) {
        // Releases whatever is still held, so the full balance shows even when the flight was cut
        // short.
        coinText->held = 0;
        RefreshBalance();
    }
    if (rewardNotice) rewardNotice->SetActive(false);
    // Undoes what ShowRewardNotice set, now that Update no longer answers the back key.
    UsingBlack = true;
}

void ShopDialog::OnDisable() {
    // Hidden with the reward still shown: what it showed is already in the balance.
    if (flying_ || noticeAmount_ > 0) FinishReward();
}

} // namespace vf
