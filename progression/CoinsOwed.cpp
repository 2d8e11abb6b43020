#include "progression/CoinsOwed.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "progression/SaveGameData.h"

namespace vf {

void CoinsOwed::Owe(int coins) {
    if (coins <= 0) return;
    SaveGameData::CoinOwed().SetValue(SaveGameData::CoinOwed().Value() + coins);
}

void CoinsOwed::Pay(int coins) {
    if (coins <= 0) return;
    // The balance first: a kill between the two writes pays a share twice at worst, never loses it.
    SaveGameData::Coin().SetValue(SaveGameData::Coin().Value() + coins);
    SaveGameData::CoinOwed().SetValue(std::max(0, SaveGameData::CoinOwed().Value() - coins));
}

int CoinsOwed::Settle() {
    const int owed = SaveGameData::CoinOwed().Value();
    if (owed <= 0) return 0;
    SaveGameData::Coin().SetValue(SaveGameData::Coin().Value() + owed);
    SaveGameData::CoinOwed().SetValue(0);
    Log::Info("Coins: " + std::to_string(owed) + " coins an earlier run still owed are paid");
    return owed;
}

} // namespace vf
