/*
 * Creates interstitials with plain new, because make_shared cannot reach the private constructor.
 */
#include "platform/services/InterstitialAd.h"

namespace vf {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

} // namespace vf
