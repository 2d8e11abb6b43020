// The coin-collect effect: `quantity` coin pictures launched one after another, emissionRate
// seconds apart, each popping out around the start point and then flying to a coin counter,
// which pulses as it lands (with the collect sound, while sound is on). The caller pays:
//   OnStart      as each coin is launched
//   completeOne  as each coin lands, and once more one interval after the last launch (not
//                before the burst's last coin has landed)
// Callers keep their own count of what is still to pay, so the extra call pays only what the
// landings have not: nothing, unless a coin of the burst found no picture to fly. The win reward and the shop's video reward use it, and any screen that pays
// coins can.
//
// The pool is coinHolder's children (free while inactive); a burst larger than the pool makes the
// coins it lacks. Launches and flights run on unscaled time: a paused game still sees its coins
// land. Coins still flying when the effect's object goes are dropped with their calls; a caller
// settles what it still owes then.
#pragma once

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class RectTransform;

class RoyalCollectingController final : public Component {
public:
    float emissionRate = 0.2f; // seconds between two launches
    float popSeconds = 0.25f;  // a coin popping out around the start
    float popRadius = 80;      // UI units
    float flySeconds = 0.6f;   // from there to the counter
    float coinSize = 56;       // UI units, for the coins the pool lacks
    Ref<RectTransform> startPoint;
    Ref<RectTransform> target;  // where coins land: the counter's coin
    Ref<RectTransform> counter; // pulses at each landing
    Ref<RectTransform> coinHolder;
    const AudioClip* collectClip = nullptr;

    void CollectItem(int quantity, std::function<void()> completeOne, std::function<void()> OnStart);
    // Coins launched and not yet landed.
    int CoinsInFlight() const { return inFlight_; }

    void Update() override;
    void OnDisable() override;

private:
    Routine Launch(int quantity, std::function<void()> completeOne, std::function<void()> OnStart);
    Routine Fly(Ref<RectTransform> coin, Vector2 from, Vector2 popTo, std::function<void()> landed);
    RectTransform* FreeCoin();
    void Landed();

    int inFlight_ = 0;
    float pulse_ = 0; // 1 at a landing, down to 0
};

} // namespace vf
