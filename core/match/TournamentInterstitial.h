// Interstitial pacing after tournament matches: TournamentCount counts the tournament fight scenes
// of this run, and the interstitial is shown after a tournament match only on even counts. Until
// the game has an ad service, ShowAds only logs; the ad service plugs in there.
#pragma once

namespace vf {

class TournamentInterstitial {
public:
    static inline thread_local int TournamentCount = 0;

    static bool Due(int tournamentCount) { return tournamentCount % 2 == 0; }
    static void ShowAds();
};

} // namespace vf
