/*
 * Serves the ad network as its presenter and builds a new card for each ad it asks for. card_
 * tracks the latest card, and both Show methods destroy the one still there before building the
 * next.
 */
#include "ui/AdCards.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/RectTransform.h"
#include "ui/InterstitialCard.h"
#include "ui/RewardedCard.h"

namespace vf {

void AdCards::InitAwake() {
    if (AdNetwork* network = AdNetwork::Current()) network->SetPresenter(this);
}

void AdCards::OnDestroy() {
    AdNetwork* network = AdNetwork::Current();
    // Lets go only if this object is still the presenter, so one installed later is not removed.
    if (network && network->presenter() == this) network->SetPresenter(nullptr);
    Singleton<AdCards>::OnDestroy();
}

void AdCards::ShowInterstitial(float seconds, std::function<void()> closed) {
    if (card_) Runtime::Current().Destroy(card_.Get());
    // The first interstitial gets number 0, the next 1; the count is not wrapped here.
    InterstitialCard* card = InterstitialCard::Build(transform(), nextPromo_++, seconds, std::move(closed));
    card_ = card->gameObject();
}

void AdCards::ShowRewarded(float seconds, std::function<void()> earned, std::function<void()> closed) {
    if (card_) Runtime::Current().Destroy(card_.Get());
    RewardedCard* card = RewardedCard::Build(transform(), seconds, std::move(earned), std::move(closed));
    card_ = card->gameObject();
}

} // namespace vf
