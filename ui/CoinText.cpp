/*
 * Awake shows the balance less held and subscribes with a lambda that captures this, so OnDestroy
 * has to unsubscribe before the component goes.
 */
#include "ui/CoinText.h"

#include <string>

#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"

namespace vf {

void CoinText::Awake() {
    Refresh();
    subscription_ = SaveGameData::Coin().OnValueChange.Subscribe([this](int) { Refresh(); });
}

void CoinText::OnDestroy() { SaveGameData::Coin().OnValueChange.Unsubscribe(subscription_); }

void CoinText::Refresh() {
    if (coinText) coinText->text = std::to_string(SaveGameData::Coin().Value() - held);
}

} // namespace vf
