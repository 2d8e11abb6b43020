// A full-screen ad shown between two moments of play. Show() puts a loaded one on screen
// (OnAdOpening, then OnAdClosed when it goes); shown without being loaded it does nothing but log.
#pragma once

#include <memory>
#include <string>

#include "platform/services/NetworkAd.h"

namespace vf {

class InterstitialAd final : public NetworkAd {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unitId);

    void Show() { ShowThroughNetwork(); }

private:
    explicit InterstitialAd(std::string unitId) : NetworkAd(AdKind::Interstitial, std::move(unitId)) {}
};

} // namespace vf
