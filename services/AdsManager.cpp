/*
 * Keeps an interstitial and a rewarded video loaded and reports the course of a rewarded request
 * to its caller. Start initializes the network and requests both ads; after that, their closing
 * events request the replacements. showVideoReward stores its caller in OnComplete, then shows a
 * loaded video or starts WaitVideoLoading, and the earned and closed events report one frame later
 * through their own routines. These routines share OnComplete, watchVideoSucc and waitRoutine_, so
 * one rewarded request is served at a time.
 */
#include "services/AdsManager.h"

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "services/FireBaseController.h"

namespace vf {

const char* TypeAdsName(TYPEADS state) {
    switch (state) {
    case TYPEADS::LOAD_FAILED: return "LOAD_FAILED";
    case TYPEADS::WAIT_LOADING: return "WAIT_LOADING";
    case TYPEADS::LOAD_SUCC: return "LOAD_SUCC";
    case TYPEADS::WATCH_SUCC: return "WATCH_SUCC";
    case TYPEADS::WATCH_CLOSE: return "WATCH_CLOSE";
    }
    // Reached only by a number outside the enumerators.
    return "?";
}

void AdsManager::Start() {
    // A copy that is not the registered instance stops here and requests no ads of its own.
    if (Instance() != this) return;
    if (enableLog) Log::SetConsoleLevel(LogLevel::Error);
    countLoadIntertitical = 0;
    if (AdNetwork* network = AdNetwork::Current()) {
        // Every mediated network is told the player agreed and may be under age.
        for (const MediationAdapter& adapter : network->settings().adapters)
            AdNetwork::SetConsent(adapter.name, {true, true, true});
    }
    AdNetwork::SetiOSAppPauseOnBackground(false);
    AdNetwork::Initialize([](const std::vector<AdapterStatus>& adapters) {
        for (const AdapterStatus& adapter : adapters)
            Log::Info("Adapter: " + adapter.name + (adapter.initialized ? " is initialized." : " not ready."));
    });
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

void AdsManager::OnDestroy() {
    // The ads go with the manager: no late callback reaches it.
    if (interstitial) interstitial->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    Singleton<AdsManager>::OnDestroy();
}

const std::string& AdsManager::InterstitialUnit() const {
    // Any platform name other than "iPhone" gets the Android unit.
    return Device::PlatformName() == "iPhone" ? instertitial_IOS : instertitial_Android;
}

const std::string& AdsManager::RewardedUnit() const {
    return Device::PlatformName() == "iPhone" ? reward_IOS : reward_Android;
}

void AdsManager::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = InterstitialAd::Create(InterstitialUnit());
    interstitial->OnAdLoaded.Subscribe([this] {
        Log::Info("HandleInterstitialLoaded event received");
        countLoadIntertitical = 0;
    });
    interstitial->OnAdFailedToLoad.Subscribe([this](const std::string& message) {
        Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
        // One immediate retry per run of failures; the next request comes with the next show.
        if (++countLoadIntertitical <= 1) RequestInterstitial();
    });
    interstitial->OnAdOpening.Subscribe([] {
        Log::Info("HandleInterstitialOpened event received");
        FireBaseController::PushEvent(FireBaseController::INTERSTITIAL_ADS);
    });
    interstitial->OnAdClosed.Subscribe([this] {
        Log::Info("HandleInterstitialClosed event received");
        RequestInterstitial();
    });
    interstitial->LoadAd(AdRequest{});
}

void AdsManager::CreateAndLoadRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = RewardedAd::Create(RewardedUnit());
    rewardedAd->OnAdLoaded.Subscribe([] { Log::Info("HandleRewardedAdLoaded event received"); });
    rewardedAd->OnAdFailedToLoad.Subscribe([](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    });
    rewardedAd->OnAdOpening.Subscribe([] { Log::Info("HandleRewardedAdOpening event received"); });
    rewardedAd->OnAdFailedToShow.Subscribe([](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    });
    rewardedAd->OnUserEarnedReward.Subscribe([this] {
        Log::Info("HandleUserEarnedReward event received");
        // The work is left to a routine so that the report runs a frame later, outside the ad's
        // own event.
        StartCoroutine(AfterRewardEarned());
    });
    rewardedAd->OnAdClosed.Subscribe([this] {
        Log::Info("HandleRewardedAdClosed event received");
        StartCoroutine(AfterRewardedClosed());
    });
    rewardedAd->LoadAd(AdRequest{});
}

void AdsManager::showIntertital() {
    Log::Error("Intertital: SHOW");
    Log::Error("Intertital: SHOW 1");
    // An interstitial that is not ready is never waited for: the moment has passed.
    if (!interstitial || !interstitial->IsLoaded()) {
        RequestInterstitial();
        return;
    }
    Log::Error("Intertital: SHOW 2");
    interstitial->Show();
}

void AdsManager::showVideoReward(std::function<void(TYPEADS)> complete) {
    // A new request replaces the previous caller, who hears nothing more.
    OnComplete = std::move(complete);
    if (isTester) {
        Report(TYPEADS::WATCH_SUCC, true);
        return;
    }
    if (isRewardVideo()) {
        rewardedAd->Show();
        return;
    }
    // The caller is kept, since the result of the wait is still to be reported.
    Report(TYPEADS::WAIT_LOADING, false);
    // An earlier wait must end first, or two routines would poll for a video and each could show
    // it.
    StopWaiting();
    waitRoutine_ = StartCoroutine(WaitVideoLoading());
}

bool AdsManager::isRewardVideo() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdsManager::StopWaiting() {
    // An id of 0 means that no wait is running.
    if (waitRoutine_) StopCoroutine(waitRoutine_);
    waitRoutine_ = 0;
}

void AdsManager::Report(TYPEADS state, bool clear) {
    // The handler may ask for another video: it is taken out first, so the one it sets stays.
    std::function<void(TYPEADS)> handler = OnComplete;
    if (clear) OnComplete = nullptr;
    if (handler) handler(state);
}

Routine AdsManager::WaitVideoLoading() {
    // Starts from a fresh ad, dropping one that failed or is still loading.
    CreateAndLoadRewardedAd();
    watchVideoSucc = false;
    float budget = kWaitSeconds;
    while (budget > 0) {
        if (isRewardVideo()) {
            // Set before the video is shown, so AfterRewardedClosed sends no WATCH_CLOSE for a
            // video that came through the wait.
            watchVideoSucc = true;
            rewardedAd->Show();
            // Cleared before reporting: the handler may request another video, and the id of that
            // new wait must not be overwritten.
            waitRoutine_ = 0;
            Report(TYPEADS::LOAD_SUCC, false);
            co_return;
        }
        co_await NextFrame();
        // The budget falls by a fixed step per frame, not by measured time. A step of 0.02 s, for
        // example, would allow about 250 checks, however long the frames take.
        budget -= Runtime::kFixedDeltaTime;
    }
    waitRoutine_ = 0;
    watchVideoSucc = false;
    // This ends the request, so the caller is dropped.
    Report(TYPEADS::LOAD_FAILED, true);
}

Routine AdsManager::AfterRewardEarned() {
    co_await NextFrame();
    watchVideoSucc = true;
    // Clearing the caller here also keeps the closing routine from reporting WATCH_CLOSE after a
    // reward.
    if (OnComplete) Report(TYPEADS::WATCH_SUCC, true);
    StopWaiting();
    if (rewardedAd) rewardedAd->LoadAd(AdRequest{});
}

Routine AdsManager::AfterRewardedClosed() {
    // Waiting a frame means the closed ad is not destroyed from inside its own closing event.
    co_await NextFrame();
    CreateAndLoadRewardedAd();
    if (OnComplete && !watchVideoSucc) Report(TYPEADS::WATCH_CLOSE, true);
    // Reset for the next video; a leftover true would hide its early close from the caller.
    watchVideoSucc = false;
    StopWaiting();
}

} // namespace vf
