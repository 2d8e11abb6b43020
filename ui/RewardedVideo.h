// The rewarded videos the coin shop and the face unlock buttons ask for, behind one call:
// `rewarded` runs once the player has watched a video to its end, and never otherwise.
//
// The ad pacing answers it (AdHelper::ShowRewardWithLoading, with its loading wait and its
// no-network and no-video alerts). A run without the pacing answers every request as one with no
// video to show: the alert with Constants::Message_NoVideo, and nothing is rewarded.
#pragma once

#include <functional>

namespace vf::RewardedVideo {

void ShowWithLoading(std::function<void()> rewarded);

// What answers the requests of this game thread instead (tests stand in for the ad network
// here); an empty player brings the default answer back.
using Player = std::function<void(std::function<void()> rewarded)>;
void InstallPlayer(Player player);

} // namespace vf::RewardedVideo
