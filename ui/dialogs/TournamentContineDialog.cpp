/*
 * Runs a timed offer and reports its outcome through OnContinueComplete. Open resets the controls,
 * OnDialogOpenComplete starts the clock and Update runs it down; counting_ says whether the offer
 * is live, and IsPause holds it without ending it. A video request sets IsPause and later answers
 * through OnVideoState, which ends the offer, keeps it held or lets the clock go on from where it
 * stood. Ending the offer only stops the clock and raises the event; the dialog does not close
 * itself.
 */
#include "ui/dialogs/TournamentContineDialog.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {

// One event per thread, created on first use: a listener hears only what is raised on the thread
// it subscribed from.
Event<TournamentContinueState>& TournamentContineDialog::OnContinueComplete() {
    thread_local Event<TournamentContinueState> event;
    return event;
}

TournamentContineDialog* TournamentContineDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "TournamentContineDialog", {660, 430}, "CONTINUE?", Palette::Orange);
    auto* dialog = frame.root->gameObject()->AddComponent<TournamentContineDialog>();
    // The offer is answered by its buttons or runs out; the back key does not dismiss it.
    dialog->UsingBlack = false;
    frame.AddMessage("Message", "Knocked down! Watch a video to fight on.", {0, 84}, {580, 90}, 30);

    RectTransform* track = frame.Place("Timer", {0, 14}, {520, 26});
    Widgets::AddImage(track, Palette::Night, 13)->raycastTarget = false;
    RectTransform* fillRect = Widgets::MakeFill(track, "fillImage");
    Image* fill = Widgets::AddImage(fillRect, Palette::Gold, 13);
    // The image must be of the Filled type for fillAmount, which Update lowers, to shorten the
    // bar.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    dialog->fillImage = fill;

    // The leading spaces push the label to the right, clear of the picture placed at the button's
    // left edge.
    Button* watch = Widgets::MakeButton(frame.panel, "watchVideoButton", "   CONTINUE", {0.5f, 0}, {0, 110},
                                        {340, 90}, Palette::Blue);
    Image* video = Widgets::AddImage(
        Widgets::MakeRect(watch->GetComponent<RectTransform>(), "Video", {0, 0.5f}, {18, 0}, {50, 50}), Color::White());
    video->drawing = MenuIcons::Video();
    video->raycastTarget = false;
    watch->focusFirst = true;
    dialog->watchVideoButton = watch;
    dialog->skipButton =
        Widgets::MakeButton(frame.panel, "skipButton", "NO, THANKS", {0.5f, 0}, {0, 36}, {240, 58}, Palette::Dusk);
    frame.AddSlide();
    return dialog;
}

void TournamentContineDialog::Start() {
    listeners_.Add(watchVideoButton, [this] { OnWatchVideoButtonClicked(); });
    listeners_.Add(skipButton, [this] { OnSkipButtonClicked(); });
}

void TournamentContineDialog::OnDestroy() {
    listeners_.Clear();
    DialogOf<TournamentContineDialog>::OnDestroy();
}

void TournamentContineDialog::Open() {
    Dialog::Open();
    // A countdown left from an earlier showing must not run under the opening effect;
    // OnDialogOpenComplete starts the new one with fresh times.
    StopCountdown();
    // Hidden again on each opening, since Update only turns it on.
    if (skipButton) skipButton->gameObject()->SetActive(false);
    if (fillImage) fillImage->fillAmount = 1;
    IsPause = false;
}

void TournamentContineDialog::OnDialogOpenComplete() {
    timeLeft_ = TimeToClose;
    timeSinceOpen_ = 0;
    counting_ = true;
}

void TournamentContineDialog::Update() {
    if (!counting_) return;
    // Tested before this frame's time is taken off, so running out is acted on one Update after
    // the bar reaches zero. Stopping first keeps the next Update from raising Skip again.
    if (timeLeft_ <= 0) {
        StopCountdown();
        OnContinueComplete().Raise(TournamentContinueState::Skip);
        return;
    }
    // While held, neither clock moves, so time spent on a video counts neither against the offer
    // nor towards showing the skip button.
    if (IsPause) return;
    const float dt = Time::unscaledDeltaTime();
    timeSinceOpen_ += dt;
    if (timeSinceOpen_ > timeShowSkip && skipButton && !skipButton->gameObject()->activeSelf())
        skipButton->gameObject()->SetActive(true);
    // Clamped so a long frame does not take the time below 0. With TimeToClose at 5 and 2 seconds
    // left the bar stands at 0.4; a TimeToClose of 0 or less shows it empty instead of being
    // divided by.
    timeLeft_ = std::max(0.0f, timeLeft_ - dt);
    if (fillImage) fillImage->fillAmount = TimeToClose > 0 ? timeLeft_ / TimeToClose : 0;
}

void TournamentContineDialog::OnSkipButtonClicked() {
    StopCountdown();
    OnContinueComplete().Raise(TournamentContinueState::Skip);
}

void TournamentContineDialog::OnWatchVideoButtonClicked() {
    // Held before the request goes out, so a state reported during the call itself can still
    // release the countdown.
    IsPause = true;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Warning("TournamentContineDialog: no ad service in this run, so no video to watch; the offer runs on");
        IsPause = false;
        return;
    }
    // Sampled before the request, which may change it, because OnVideoState treats the same states
    // differently in the two cases.
    const bool wasLoaded = ads->isRewardVideo();
    // The answer may come after the dialog is gone, so the callback tests a Ref instead of relying
    // on a bare pointer.
    Ref<TournamentContineDialog> self(this);
    ads->showVideoReward([self, wasLoaded](TYPEADS state) {
        if (self) self->OnVideoState(wasLoaded, state);
    });
}

namespace {

void ShowLoading() {
    if (AdsLoadingDialog* loading = AdsLoadingDialog::Instance()) loading->Show();
}

void CloseLoading() {
    AdsLoadingDialog* loading = AdsLoadingDialog::Instance();
    DialogManager* manager = DialogManager::Instance();
    // The active test lets OnVideoState call this without tracking whether the loading dialog was
    // ever shown.
    if (loading && manager && loading->gameObject()->activeSelf()) manager->CloseDialog(loading);
}

} // namespace

void TournamentContineDialog::OnVideoState(bool wasLoaded, TYPEADS state) {
    if (wasLoaded) {
        CloseLoading();
        // With a video ready there is no loading stage to wait out: WATCH_SUCC ends the offer and
        // any other state releases the countdown.
        if (state == TYPEADS::WATCH_SUCC) {
            StopCountdown();
            OnContinueComplete().Raise(TournamentContinueState::WatchedVideo);
        } else {
            IsPause = false;
        }
        return;
    }
    Log::Info(std::string("STATE Tournament: ") + TypeAdsName(state));
    switch (state) {
    case TYPEADS::WATCH_SUCC:
        CloseLoading();
        StopCountdown();
        OnContinueComplete().Raise(TournamentContinueState::WatchedVideo);
        break;
    case TYPEADS::WAIT_LOADING: ShowLoading(); break; // the countdown stays held
    case TYPEADS::LOAD_SUCC: CloseLoading(); break;   // the video shows now; still held
    // A state not named above counts as a failure. timeLeft_ was not touched while held, so an
    // offer stopped with 3 seconds left goes on with 3.
    default:
        IsPause = false;
        CloseLoading();
        break;
    }
}

} // namespace vf
