/*
 * Turns match ends, leaving a game and percentage chances into interstitials, and runs the
 * rewarded-video flow for the player. Every interstitial path here ends in ShowInterstitial, which
 * checks the player's setting and then asks AdsManager; the clock and the match counter move
 * whether or not an ad appears. The pacing mode is read from the remote settings on each call, so
 * it can change during a run. The rewarded flow passes AdsManager a handler that turns its TYPEADS
 * reports into loading and alert prompts.
 */
#include "services/AdHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "progression/Constants.h"
#include "progression/SaveGameData.h"
#include "services/AdsManager.h"
#include "services/RemoteSettingController.h"

namespace vf {
namespace {

// The helper is looked up when the message is due, since ad reports can arrive long after the
// request; an unset prompt is skipped.
void ShowAlert(const std::string& message) {
    AdHelper* helper = AdHelper::Instance();
    if (helper && helper->prompts.showAlert) helper->prompts.showAlert(message);
}

void ShowLoading(bool show) {
    AdHelper* helper = AdHelper::Instance();
    if (!helper) return;
    const std::function<void()>& prompt = show ? helper->prompts.showLoading : helper->prompts.closeLoading;
    if (prompt) prompt();
}

} // namespace

float AdHelper::StartRate(GameMode mode) {
    switch (mode) {
    case GameMode::Single: return 0.25f;
    case GameMode::Versus: return 0.14285715f;
    case GameMode::Survival: return 0.2f;
    case GameMode::Tournament: return 0.2f;
    }
    return 0;
}

bool AdHelper::InterstitialsAllowed() { return !NoInterstitials && SaveGameData::ShowInterstitials().Value(); }

void AdHelper::InitAwake() {
    // The integer range leaves out its upper bound, so this draws 2 or 3.
    EndGameShowAdRate = Random::Range(2, 4);
}

void AdHelper::Update() { TimeShowAds += Time::deltaTime(); }

bool AdHelper::IsShowAdsWithTime() const {
    RemoteSettingController* remote = RemoteSettingController::Instance();
    return remote && remote->IsShowAdsWithTime();
}

int64_t AdHelper::AdsTime() const {
    RemoteSettingController* remote = RemoteSettingController::Instance();
    return remote ? remote->AdsTime() : 60; // the remote value's default
}

void AdHelper::ShowInterstitial() {
    if (!InterstitialsAllowed()) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
}

void AdHelper::ShowWhenTimeIsUp() {
    // The comparison is strict: with a limit of 60, a clock at 60 shows nothing and one at 60.5
    // does. The clock restarts even if no ad was ready.
    if (TimeShowAds <= static_cast<float>(AdsTime())) return;
    ShowInterstitial();
    TimeShowAds = 0;
}

void AdHelper::ShowIntersititialAtEndGame() {
    if (IsShowAdsWithTime()) {
        ShowWhenTimeIsUp();
        return;
    }
    ++endGameCount;
    // With a rate of 3, calls 3, 6 and 9 show. The test for a positive rate keeps the modulo from
    // dividing by zero.
    if (EndGameShowAdRate > 0 && endGameCount % EndGameShowAdRate == 0) ShowInterstitial();
}

void AdHelper::ShowAtMatchEnd(GameMode mode) {
    switch (mode) {
    case GameMode::Single:
    case GameMode::Versus: ShowIntersititialAtEndGame(); break;
    case GameMode::Survival: ShowAds(); break;
    case GameMode::Tournament:
        if (TournamentCount % 2 == 0) ShowAds();
        break;
    }
}

void AdHelper::ShowAds() { ShowInterstitial(); }

void AdHelper::InGameBack() {
    if (IsShowAdsWithTime())
        ShowWhenTimeIsUp();
    else
        TryShowIntersittialWithPercent(kInGameBackRate);
}

void AdHelper::TryShowIntersittialWithPercent(float rate) {
    if (IsShowAdsWithTime()) return;
    // With a rate of 0.2, a draw of 0.15 shows the ad and a draw of 0.3 does not.
    if (rate >= Random::Value()) ShowInterstitial();
}

void AdHelper::ShowRewardWithLoading(std::function<void()> rewardedCallback, std::function<void()>) {
    // A run without ads (the simulator, tests without a network) has no video, online or not.
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Warning("AdHelper: there is no ad manager in this run; no rewarded video can be shown");
        ShowAlert(Constants::Message_NoVideo);
        return;
    }
    // An unset check counts as no network.
    if (!hasInternet || !hasInternet()) {
        ShowAlert(Constants::Message_NoInternet);
        return;
    }
    if (ads->isRewardVideo()) {
        // The reward callback is captured by value because the report can come after this function
        // has returned.
        ads->showVideoReward([rewardedCallback](TYPEADS state) {
            if (state == TYPEADS::WATCH_SUCC && rewardedCallback) rewardedCallback();
        });
        return;
    }
    // WAIT_LOADING arrives before showVideoReward returns and opens the loading prompt; LOAD_SUCC
    // or LOAD_FAILED closes it again.
    ads->showVideoReward([rewardedCallback](TYPEADS state) {
        switch (state) {
        case TYPEADS::WAIT_LOADING: ShowLoading(true); break;
        case TYPEADS::LOAD_SUCC: ShowLoading(false); break;
        case TYPEADS::LOAD_FAILED:
            ShowLoading(false);
            ShowAlert(Constants::Message_NoVideo);
            break;
        case TYPEADS::WATCH_SUCC:
            if (rewardedCallback) rewardedCallback();
            break;
        case TYPEADS::WATCH_CLOSE: break;
        }
    });
}

} // namespace vf
