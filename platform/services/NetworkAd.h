// One ad of the local ad network, as the game holds it: an interstitial or a rewarded video of a
// unit, loaded and shown through the network of the current runtime. Ads are made with Create and
// held by shared pointer; the network keeps only weak references, so an ad its owner drops is gone
// with its pending load and its callbacks. Every callback comes in a later frame (at the start of
// it, on the main thread), never from inside the call that caused it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace vf {

enum class AdKind { Interstitial, Rewarded };

// What a load asks for; the local network serves no targeting, so it is always empty.
struct AdRequest {};

class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
public:
    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad; // the network's message
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    // Starts a load (again, if one was loading or loaded): OnAdLoaded or OnAdFailedToLoad follows.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // No load completes and no callback comes after this.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

protected:
    NetworkAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
    void ShowThroughNetwork();

private:
    friend class AdNetwork;

    AdKind kind_;
    std::string unitId_;
    bool loaded_ = false;
    bool destroyed_ = false;
    uint64_t loadTicket_ = 0; // a later load makes the earlier one's outcome stale
};

} // namespace vf
