/*
 * Subscribes handlers that record their calls, raises the event and compares the record, covering
 * call order, duplicate subscriptions and handlers that change the subscriber list while it is
 * being walked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Event.h"

namespace vf {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Event<int> ev;
    std::vector<int> calls;
    auto h = [&](int v) { calls.push_back(v); };
    ev.Subscribe([&](int v) { calls.push_back(v * 10); });
    ev.Subscribe(h);
    ev.Subscribe(h);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 2, 2}));
}

TEST(EventTest, HandlerThatUnsubscribesItselfMissesLaterRaisesOnly) {
    Event<> ev;
    int a = 0, b = 0;
    // Declared before subscribing because the handler captures it by reference and reads the id
    // only when the event is raised.
    int idA = 0;
    idA = ev.Subscribe([&] {
        ++a;
        ev.Unsubscribe(idA);
    });
    ev.Subscribe([&] { ++b; });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(EventTest, ChangesDuringARaiseTakeEffectSafely) {
    Event<> ev;
    std::vector<int> calls;
    int second = 0;
    ev.Subscribe([&] {
        calls.push_back(1);
        ev.Unsubscribe(second);                        // removed: not called in this raise
        ev.Subscribe([&] { calls.push_back(3); });     // added: first called by the next raise
    });
    second = ev.Subscribe([&] { calls.push_back(2); });
    ev.Raise();
    // Neither the removed handler nor the one added mid-raise has run, so only the first left a
    // mark.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(ev.HasSubscribers());
}

TEST(EventTest, RaisingWithoutSubscribersIsHarmless) {
    Event<int> ev;
    EXPECT_FALSE(ev.HasSubscribers());
    ev.Raise(1);
}

} // namespace
} // namespace vf
