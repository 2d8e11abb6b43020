/*
 * Runs the ads of one runtime on its frame loop: requests change the network's state at once,
 * while what the handlers hear is queued and delivered from FrameBegin. A load waits in loads_
 * under the ad's ticket until its time is due; a showing is known by a token that the presenter's
 * callbacks carry back. Both numbers are compared again on delivery, so an answer to an older
 * request falls away. Ads are held by weak pointers alone, so the network does not keep one alive.
 */
#include "platform/services/AdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/NetworkAd.h"
#include "platform/services/RewardedAd.h"

namespace vf {
namespace {

const char* KindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

} // namespace

AdNetwork::AdNetwork(Runtime& runtime, AdNetworkSettings settings) : runtime_(runtime), settings_(std::move(settings)) {}

AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::Current() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Get<AdNetwork>() : nullptr;
}

void AdNetwork::Initialize(InitializationCompletion completion) {
    AdNetwork* network = Current();
    if (!network) {
        // Without a network there is no queue to deliver from, so the completion runs inside this
        // call, with an empty list.
        if (completion) completion({});
        return;
    }
    // Set now rather than with the completion, so a Load made right after Initialize is not
    // refused for coming too early.
    network->initialized_ = true;
    std::vector<AdapterStatus> states;
    for (const MediationAdapter& adapter : network->settings_.adapters) states.push_back({adapter.name, adapter.ready});
    if (completion) network->Queue([completion = std::move(completion), states] { completion(states); });
}

void AdNetwork::SetConsent(const std::string& adapter, const AdapterConsent& consent) {
    AdNetwork* network = Current();
    if (!network) return;
    const auto& adapters = network->settings_.adapters;
    // The name must match a configured adapter exactly. A later call for the same adapter replaces
    // its whole consent record.
    if (std::none_of(adapters.begin(), adapters.end(), [&](const MediationAdapter& a) { return a.name == adapter; })) {
        Log::Warning("AdNetwork: there is no mediation adapter \"" + adapter + "\" (see " +
                     AdNetworkSettings::kFile + "); its consent is ignored");
        return;
    }
    network->consents_[adapter] = consent;
}

void AdNetwork::SetiOSAppPauseOnBackground(bool pause) {
    if (AdNetwork* network = Current()) network->pauseOnBackground_ = pause;
}

bool AdNetwork::IsShowingAd() {
    AdNetwork* network = Current();
    return network && network->showing_;
}

// An adapter nobody gave consent for gets the all-false default, which RefusalOf counts as a
// refusal.
AdapterConsent AdNetwork::ConsentOf(const std::string& adapter) const {
    auto it = consents_.find(adapter);
    return it == consents_.end() ? AdapterConsent{} : it->second;
}

void AdNetwork::SetPresenter(AdPresenter* presenter) {
    // Installing the same presenter again must not close the ad it is showing.
    if (presenter_ == presenter) return;
    // An ad on screen goes with the presenter that showed it.
    if (presenter_ && showing_) Closed(showToken_);
    // Closed only queues the close, so showing_ stays true until the next FrameBegin and the new
    // presenter is handed no ad before then.
    presenter_ = presenter;
}

// Units of both platforms are accepted wherever the game runs; only the kind of ad has to fit.
bool AdNetwork::KnowsUnit(const NetworkAd& ad) const {
    const AdUnits& u = settings_.units;
    if (ad.kind() == AdKind::Interstitial)
        return ad.unitId() == u.instertitial_Android || ad.unitId() == u.instertitial_IOS;
    return ad.unitId() == u.reward_Android || ad.unitId() == u.reward_IOS;
}

// The first reason found wins. It is judged when the load is requested, so consent withdrawn later
// does not stop a load already waiting.
std::string AdNetwork::RefusalOf(const NetworkAd& ad) const {
    if (!initialized_) return "Internal error: the ad network is not initialized yet.";
    if (!KnowsUnit(ad))
        return std::string("Invalid request: \"") + ad.unitId() + "\" is not " +
               (ad.kind() == AdKind::Interstitial ? "an interstitial" : "a rewarded") + " unit of " +
               AdNetworkSettings::kFile + ".";
    // One adapter has to meet every condition by itself: a ready one without consent and a
    // consenting one that is not ready still give no fill.
    const bool served = std::any_of(settings_.adapters.begin(), settings_.adapters.end(), [&](const MediationAdapter& a) {
        const AdapterConsent consent = ConsentOf(a.name);
        return a.ready && consent.userConsent && consent.consentMetaData;
    });
    if (!served) return "No fill: no mediation adapter is ready with the user's consent.";
    return "";
}

void AdNetwork::Load(const std::shared_ptr<NetworkAd>& ad) {
    if (!ad || ad->destroyed_) return;
    // A new load gives up the ad already held, so Show refuses until this load has succeeded.
    ad->loaded_ = false;
    // Only the latest load reports. Two calls taking tickets 5 and 6 leave loadTicket_ at 6, so
    // the answer for 5 is dropped.
    const uint64_t ticket = ++ad->loadTicket_;
    std::weak_ptr<NetworkAd> weak = ad;
    if (std::string refusal = RefusalOf(*ad); !refusal.empty()) {
        Queue([weak, ticket, refusal] {
            auto alive = weak.lock();
            if (alive && !alive->destroyed_ && alive->loadTicket_ == ticket) alive->OnAdFailedToLoad.Raise(refusal);
        });
        return;
    }
    // Delay and outcome are both settled here, not when the load falls due: a delay of 2.5 drawn
    // at time 10 gives a due time of 12.5.
    const float delay = Random::Range(settings_.loadSecondsMin, settings_.loadSecondsMax);
    // A fill rate of 1 skips the second draw, so lowering it also shifts the random numbers a
    // seeded run gets afterwards.
    const bool filled = settings_.fillRate >= 1 || Random::Value() < settings_.fillRate;
    loads_.push_back({weak, ticket, runtime_.unscaledTime() + delay, filled});
}

void AdNetwork::RefuseShow(const std::shared_ptr<NetworkAd>& ad, const std::string& reason) {
    Log::Warning(std::string("AdNetwork: the ") + KindName(ad->kind()) + " ad of unit " + ad->unitId() +
                 " is not shown: " + reason);
    // An interstitial's refusal ends with the warning; only a rewarded ad raises an event for it.
    // The cast below relies on this test.
    if (ad->kind() != AdKind::Rewarded) return;
    std::weak_ptr<RewardedAd> weak = std::static_pointer_cast<RewardedAd>(ad);
    Queue([weak, reason] {
        if (auto alive = weak.lock(); alive && !alive->IsDestroyed()) alive->OnAdFailedToShow.Raise(reason);
    });
}

void AdNetwork::Show(const std::shared_ptr<NetworkAd>& ad) {
    if (!ad || ad->destroyed_) return;
    if (!ad->loaded_) return RefuseShow(ad, "it is not loaded");
    if (showing_) return RefuseShow(ad, "another ad is on screen");
    if (!presenter_) return RefuseShow(ad, "nothing in this run can put an ad on screen");
    // All state is set before the presenter is called, so a presenter that answers from inside its
    // Show call already finds a matching token. Clearing loaded_ makes one load good for one
    // showing.
    ad->loaded_ = false;
    showing_ = true;
    closing_ = false;
    const uint64_t token = ++showToken_;
    shown_ = ad;
    runtime_.SetGameTimeHeld(true);
    // Queued ahead of the presenter's call, so the opening is delivered before the close even when
    // the presenter finishes at once.
    Queue([weak = shown_] {
        if (auto alive = weak.lock(); alive && !alive->destroyed_) alive->OnAdOpening.Raise();
    });
    // The callback holds a token instead of the network or the ad. Called after the runtime is
    // gone it finds no network, and called after a later ad was shown its token no longer matches.
    auto closed = [token] {
        if (AdNetwork* network = Current()) network->Closed(token);
    };
    if (ad->kind() == AdKind::Interstitial) {
        presenter_->ShowInterstitial(settings_.interstitialSeconds, closed);
    } else {
        auto earned = [token] {
            if (AdNetwork* network = Current()) network->Earned(token);
        };
        presenter_->ShowRewarded(settings_.rewardedVideoSeconds, earned, closed);
    }
}

void AdNetwork::Earned(uint64_t token) {
    // A reward counts only while the ad is open, so the presenter has to report it before the
    // close.
    if (token != showToken_ || !showing_ || closing_) return;
    Queue([ad = shown_] {
        auto alive = std::static_pointer_cast<RewardedAd>(ad.lock());
        if (alive && !alive->IsDestroyed()) alive->OnUserEarnedReward.Raise();
    });
}

void AdNetwork::Closed(uint64_t token) {
    // closing_ keeps a second report, or a presenter change while the close is queued, from
    // raising OnAdClosed twice.
    if (token != showToken_ || !showing_ || closing_) return;
    closing_ = true;
    // The screen is the game's again only once the close is delivered, so the key that closed the
    // ad is not also taken by the game in the same frame.
    Queue([this, token, ad = shown_] {
        if (token != showToken_) return;
        // The state is released before the event, so a handler of OnAdClosed can show the next ad
        // at once. Game time resumes even if the ad was destroyed meanwhile.
        showing_ = false;
        closing_ = false;
        runtime_.SetGameTimeHeld(false);
        if (auto alive = ad.lock(); alive && !alive->destroyed_) alive->OnAdClosed.Raise();
    });
}

// Loads that have come due join the queue behind the callbacks already waiting and are delivered
// in this same frame.
void AdNetwork::FrameBegin() {
    const double now = runtime_.unscaledTime();
    std::vector<PendingLoad> due;
    for (const PendingLoad& load : loads_)
        if (load.due <= now) due.push_back(load);
    std::erase_if(loads_, [now](const PendingLoad& load) { return load.due <= now; });
    // Loads finishing within one frame report by due time, 4.1 before 4.2, and equal times keep
    // the order of the requests.
    std::stable_sort(due.begin(), due.end(), [](const PendingLoad& a, const PendingLoad& b) { return a.due < b.due; });
    for (const PendingLoad& load : due) {
        Queue([load] {
            auto ad = load.ad.lock();
            // Tested at delivery because an earlier callback of the same batch may have destroyed
            // the ad or loaded it again.
            if (!ad || ad->destroyed_ || ad->loadTicket_ != load.ticket) return;
            if (load.filled) {
                // Set before the event, so its handler can show the ad straight away.
                ad->loaded_ = true;
                ad->OnAdLoaded.Raise();
            } else {
                ad->OnAdFailedToLoad.Raise("No fill.");
            }
        });
    }
    // Callbacks queued while these run wait for the next frame.
    std::vector<std::function<void()>> delivering;
    // A handler may call Load or Show, which append to queue_; walking that vector directly would
    // invalidate the loop.
    delivering.swap(queue_);
    for (const auto& callback : delivering) callback();
}

} // namespace vf
