/*
 * Builds rewarded ads, handing them out only under shared ownership.
 */
#include "platform/services/RewardedAd.h"

namespace vf {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId) {
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

} // namespace vf
