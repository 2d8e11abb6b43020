// The coins of a prize flying to the coin counter. Until the game has the coin-collect effect this
// pays on a timer: `completeOne` is called every `interval` seconds for each of `count` coins, and
// once more one interval after the last (the effect's contract), so callers keep their own count of
// coins still to pay.
#pragma once

#include <functional>

namespace vf {

class Component;

void FlyPrizeCoins(Component& host, int count, std::function<void()> completeOne, float interval = 0.2f);

} // namespace vf
