/*
 * Passes an ad's load and show requests to the current ad network, or logs a warning when there is
 * none. Both requests first test the flag that Destroy sets and nothing here clears, so a
 * destroyed ad stays unusable.
 */
#include "platform/services/NetworkAd.h"

#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"

namespace vf {

void NetworkAd::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    if (AdNetwork* network = AdNetwork::Current())
        network->Load(shared_from_this());
    else
        Log::Warning("AdNetwork: this run has no ad network; the ad of unit " + unitId_ + " is not loaded");
}

void NetworkAd::Destroy() {
    destroyed_ = true;
    loaded_ = false;
}

void NetworkAd::ShowThroughNetwork() {
    if (destroyed_) return;
    if (AdNetwork* network = AdNetwork::Current())
        network->Show(shared_from_this());
    else
        Log::Warning("AdNetwork: this run has no ad network; the ad of unit " + unitId_ + " is not shown");
}

} // namespace vf
