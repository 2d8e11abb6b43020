// The ad network of one runtime, a local stand-in that behaves like a real one: loads take a while
// (a time of the run's unscaled clock drawn between the settings' bounds) and bring an ad only at
// the settings' fill rate, both drawn from the runtime's random source, so a seeded run repeats. A
// load fails at once (in the next frame) before Initialize, for a unit the settings do not list for
// that kind of ad, or when no mediation adapter is ready with the user's consent. Showing hands the
// ad to the presenter the game installed (its ad cards); while an ad is on screen game time is held,
// as a phone's game stops while an ad covers it, and the back key belongs to the ad.
//
// Callbacks (ad events, the initialisation's completion) are queued and delivered at the start of
// the next frame, in the order they happened. A run without a network (the simulator, most tests)
// has no ads: Current() is null and the static calls do nothing but complete an Initialize.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/services/AdNetworkSettings.h"

namespace vf {

class AdPresenter;
class NetworkAd;
class Runtime;

struct AdapterStatus {
    std::string name;
    bool initialized = false;
};

// What the player agreed to, per mediation adapter. An adapter serves ads only with the user's
// consent and the consent meta-data set.
struct AdapterConsent {
    bool userConsent = false;
    bool ageRestrictedUser = false;
    bool consentMetaData = false;
};

class AdNetwork final : public Subsystem {
public:
    using InitializationCompletion = std::function<void(const std::vector<AdapterStatus>&)>;

    AdNetwork(Runtime& runtime, AdNetworkSettings settings);
    ~AdNetwork() override;

    // The current runtime's network, or null.
    static AdNetwork* Current();

    // Initialises the adapters; the completion gets their states (none in a run without a network).
    static void Initialize(InitializationCompletion completion);
    static void SetConsent(const std::string& adapter, const AdapterConsent& consent);
    // Whether the game pauses while it is in the background on iOS (this desktop network never is).
    static void SetiOSAppPauseOnBackground(bool pause);
    // An ad is on screen (until its close has been delivered).
    static bool IsShowingAd();

    const AdNetworkSettings& settings() const { return settings_; }
    bool initialized() const { return initialized_; }
    AdapterConsent ConsentOf(const std::string& adapter) const;
    bool pausesOnBackground() const { return pauseOnBackground_; }

    // The presenter shows the ads; null takes it away (an ad it was showing counts as closed).
    void SetPresenter(AdPresenter* presenter);
    AdPresenter* presenter() const { return presenter_; }

    // Called by the ads themselves.
    void Load(const std::shared_ptr<NetworkAd>& ad);
    void Show(const std::shared_ptr<NetworkAd>& ad);

    void FrameBegin() override;

private:
    struct PendingLoad {
        std::weak_ptr<NetworkAd> ad;
        uint64_t ticket;
        double due; // unscaled run time
        bool filled;
    };

    // Why a load of this ad cannot be served at all; empty when it can.
    std::string RefusalOf(const NetworkAd& ad) const;
    bool KnowsUnit(const NetworkAd& ad) const;
    void RefuseShow(const std::shared_ptr<NetworkAd>& ad, const std::string& reason);
    void Queue(std::function<void()> callback) { queue_.push_back(std::move(callback)); }
    // The presenter is done with the ad shown under this token.
    void Earned(uint64_t token);
    void Closed(uint64_t token);

    Runtime& runtime_;
    AdNetworkSettings settings_;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    std::map<std::string, AdapterConsent> consents_;
    AdPresenter* presenter_ = nullptr;
    std::vector<PendingLoad> loads_;
    std::vector<std::function<void()>> queue_;
    bool showing_ = false;
    std::weak_ptr<NetworkAd> shown_;
    bool closing_ = false;     // the shown ad's close is queued
    uint64_t showToken_ = 0;   // counts the ads shown, so a late word from an earlier one is ignored
};

} // namespace vf
