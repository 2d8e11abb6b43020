// The game's side of the ad network: keeps one interstitial and one rewarded video loading, shows
// them on request, and tells the caller of a rewarded video how it went through TYPEADS. One
// instance for the run, kept across scenes. A rewarded request with no video ready waits for one
// (a budget of 5 s, spent by the physics step once per frame) and reports the outcome.
//
// What a caller of showVideoReward hears:
//   a video is loaded              it is shown; WATCH_SUCC when the reward is earned, or
//                                  WATCH_CLOSE when it is closed before
//   none is loaded                 WAIT_LOADING at once; then LOAD_SUCC when one loads within the
//                                  wait (it is shown; WATCH_SUCC follows if it is watched to the
//                                  end, nothing if it is closed before), or LOAD_FAILED
//   tester mode                    WATCH_SUCC at once, nothing shown
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "progression/Singleton.h"

namespace vf {

class InterstitialAd;
class RewardedAd;

enum class TYPEADS { LOAD_FAILED = 0, WAIT_LOADING = 1, LOAD_SUCC = 2, WATCH_SUCC = 3, WATCH_CLOSE = 4 };

const char* TypeAdsName(TYPEADS state);

class AdsManager final : public Singleton<AdsManager> {
public:
    static constexpr float kWaitSeconds = 5;

    std::string appID_Android;
    std::string instertitial_Android;
    std::string reward_Android;
    std::string appID_IOS;
    std::string instertitial_IOS;
    std::string reward_IOS;

    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewardedAd;
    std::function<void(TYPEADS)> OnComplete;
    bool isTester = false;
    // Set: the console keeps only errors while ads run (the log file keeps everything).
    bool enableLog = false;
    int countLoadIntertitical = 0;
    bool watchVideoSucc = false;

    void Start() override;
    void OnDestroy() override;

    void showIntertital();
    void showVideoReward(std::function<void(TYPEADS)> complete);
    bool isRewardVideo() const;

    void RequestInterstitial();
    void CreateAndLoadRewardedAd();

private:
    const std::string& InterstitialUnit() const;
    const std::string& RewardedUnit() const;
    void StopWaiting();
    // Reports to the current caller; `clear` drops the caller after it.
    void Report(TYPEADS state, bool clear);
    Routine WaitVideoLoading();
    Routine AfterRewardEarned();
    Routine AfterRewardedClosed();

    RoutineId waitRoutine_ = 0;
};

} // namespace vf
