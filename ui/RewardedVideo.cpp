/*
 * Hands a request to the first answer that exists: the installed player, then the ad helper, then
 * the no-video alert, which drops the callback without running it.
 */
#include "ui/RewardedVideo.h"

#include "platform/core/Log.h"
#include "progression/Constants.h"
#include "services/AdHelper.h"
#include "ui/dialogs/AlertDialog.h"

namespace vf::RewardedVideo {
namespace {

Player& Installed() {
    // Starts empty on each thread, and an empty std::function tests false in ShowWithLoading.
    thread_local Player player;
    return player;
}

} // namespace

void ShowWithLoading(std::function<void()> rewarded) {
    if (Installed()) {
        Installed()(std::move(rewarded));
        return;
    }
    if (AdHelper* ads = AdHelper::Instance()) {
        ads->ShowRewardWithLoading(std::move(rewarded), nullptr);
        return;
    }
    Log::Info("RewardedVideo: the game has no video to show");
    if (AlertDialog* alert = AlertDialog::Instance()) {
        alert->SetMessage(Constants::Message_NoVideo);
        alert->Show();
    }
}

void InstallPlayer(Player player) { Installed() = std::move(player); }

} // namespace vf::RewardedVideo
