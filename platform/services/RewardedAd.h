// A video the player chooses to watch for a reward. Show() plays a loaded one: OnAdOpening, then
// OnUserEarnedReward if it is watched to the end, then OnAdClosed (the reward always comes before
// the close). One that cannot be shown raises OnAdFailedToShow with the reason.
#pragma once

#include <memory>
#include <string>

#include "platform/services/NetworkAd.h"

namespace vf {

class RewardedAd final : public NetworkAd {
public:
    Event<std::string> OnAdFailedToShow;
    Event<> OnUserEarnedReward;

    static std::shared_ptr<RewardedAd> Create(std::string unitId);

    void Show() { ShowThroughNetwork(); }

private:
    explicit RewardedAd(std::string unitId) : NetworkAd(AdKind::Rewarded, std::move(unitId)) {}
};

} // namespace vf
