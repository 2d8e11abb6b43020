// What puts the ad network's ads on screen: the game installs one (its full-screen ad cards) in the
// network of its runtime. The network calls it to show a loaded ad and is told back when the ad is
// done; each callback is called once, from the game's main thread.
#pragma once

#include <functional>

namespace vf {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // A full-screen interstitial that goes by itself after `seconds` or when the player dismisses it.
    virtual void ShowInterstitial(float seconds, std::function<void()> closed) = 0;
    // A rewarded video of `seconds`: `earned` when it was watched to the end, then `closed`;
    // closed early, only `closed`.
    virtual void ShowRewarded(float seconds, std::function<void()> earned, std::function<void()> closed) = 0;
};

} // namespace vf
