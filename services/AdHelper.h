// When an interstitial is due, and the standard rewarded flow with its loading and failure
// messages. One for the run. Two pacing modes, chosen by the remote value "ShowAdsWithTime":
//
//   call                          time pacing on ("Time_Ads" s)     time pacing off
//   ShowIntersititialAtEndGame    show when TimeShowAds > AdsTime,  every EndGameShowAdRate-th
//                                 then restart the clock            call (the rate is 2 or 3)
//   InGameBack                    as above                          show with chance 0.2
//   TryShowIntersittialWithPercent never                           show with chance `rate`
//   ShowAds                       always                            always
//
// TimeShowAds counts scaled game time for the whole run. The player can turn interstitials off
// (the saved ShowInterstitials, or --no-ads for one run): the rules still count, nothing shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "progression/GameManager.h"
#include "progression/GameMode.h"
#include "progression/Singleton.h"

namespace vf {

class AdHelper final : public Singleton<AdHelper> {
public:
    static constexpr float kInGameBackRate = 0.2f;

    // How the rewarded flow speaks to the player; the game's assembly points them at its dialogs.
    struct Prompts {
        std::function<void()> showLoading;
        std::function<void()> closeLoading;
        std::function<void(const std::string& message)> showAlert;
    };

    float TimeShowAds = 0;
    int EndGameShowAdRate = 2;
    int endGameCount = 0;
    // Tournament fight scenes entered in this run; their after-match interstitial shows on even counts.
    static inline thread_local int TournamentCount = 0;
    // Interstitials are off for this run (the --no-ads option).
    static inline thread_local bool NoInterstitials = false;
    Prompts prompts;
    // Whether a network is reachable; a test may stand in for the machine's.
    std::function<bool()> hasInternet = GameManager::HasInternet;

    // The chance of an interstitial when the selection screen starts a match of this mode.
    static float StartRate(GameMode mode);
    // Whether interstitials may show at all (the player's setting and the run's option).
    static bool InterstitialsAllowed();

    void InitAwake() override;
    void Update() override;

    void ShowIntersititialAtEndGame();
    // Half a second before what follows a finished match: Single and Versus go by the end-of-match
    // pacing, a Survival run always shows one, a tournament match on even TournamentCount only.
    void ShowAtMatchEnd(GameMode mode);
    void ShowAds();
    void InGameBack();
    void TryShowIntersittialWithPercent(float rate);
    // `fail` is not called: the flow itself tells the player when there is nothing to watch.
    void ShowRewardWithLoading(std::function<void()> rewardedCallback, std::function<void()> fail);

    bool IsShowAdsWithTime() const;
    int64_t AdsTime() const;

private:
    // The time rule: shows when the clock has passed AdsTime, and then restarts it.
    void ShowWhenTimeIsUp();
    void ShowInterstitial();
};

} // namespace vf
