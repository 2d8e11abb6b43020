/*
 * Writes one log line with the current count; it neither consults Due nor changes the counter.
 */
#include "core/match/TournamentInterstitial.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

void TournamentInterstitial::ShowAds() {
    Log::Info("Interstitial after tournament match " + std::to_string(TournamentCount) + " (no ad service: none shown)");
}

} // namespace vf
