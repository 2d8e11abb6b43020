/*
 * Pins the clock, sends one reminder with no back end installed and reads it back from the pending
 * map, then installs null again to see the map emptied.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/services/LocalNotifications.h"

namespace vf {
namespace {

TEST(LocalNotificationsTest, UntilABackEndIsInstalledTheRemindersAreOnlyRecorded) {
    LocalNotifications::Install(nullptr);
    // 1000.7 s plus the 60 s delay is 1060.7, so the expected 1060 shows that the fraction is
    // dropped, not rounded up.
    LocalNotifications::SetClock([] { return NotificationClock::from_time_t(1000) + std::chrono::milliseconds(700); });
    LocalNotification n;
    n.id = 4;
    n.delaySeconds = 60;
    LocalNotifications::Send(n);
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending().at(4).fireAt, NotificationClock::from_time_t(1060))
        << "due on a whole second";
    LocalNotifications::Install(nullptr);
    EXPECT_TRUE(LocalNotifications::Pending().empty()) << "a fresh stand-in starts empty";
    LocalNotifications::SetClock({});
}

} // namespace
} // namespace vf
