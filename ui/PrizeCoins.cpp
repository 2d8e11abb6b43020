/*
 * Pays from a coroutine on the host, in real time, so a changed time scale does not slow it.
 */
#include "ui/PrizeCoins.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace vf {
namespace {

Routine PayCoins(int count, std::function<void()> completeOne, float interval) {
    // A count of 3 gives four calls; 0 still gives one.
    for (int i = 0; i <= count; ++i) {
        co_await WaitForSecondsRealtime(interval);
        if (completeOne) completeOne();
    }
}

} // namespace

void FlyPrizeCoins(Component& host, int count, std::function<void()> completeOne, float interval) {
    host.StartCoroutine(PayCoins(count, std::move(completeOne), interval));
}

} // namespace vf
