/*
 * Checks how a notification plan is read from JSON: a good plan keeps its days and times in file
 * order, a bad one gives an error instead of data, and the plan that comes with the game loads.
 * FromJson() takes the parsed JSON and a file name that it uses in its messages, and both it and
 * Load() return a Result, which is tested before its value or error is read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "services/NotificationData.h"

namespace vf {
namespace {

TEST(NotificationDataTest, ReadsThePlanInOrder) {
    Result<NotificationData> data = NotificationData::FromJson(nlohmann::json::parse(R"({
        "comment": "two days",
        "list_NotificationDays": [
            {"id": 100, "list_Times": [{"timePush": 0}, {"timePush": 23}]},
            {"id": 7, "list_Times": []}
        ]})"),
                                                               "plan.json");
    ASSERT_TRUE(data) << data.Error();
    ASSERT_EQ(data->list_NotificationDays.size(), 2u);
    // Id 100 stays ahead of id 7, so days are not sorted by id. A day with no times is accepted,
    // and so is the top-level comment key.
    EXPECT_EQ(data->list_NotificationDays[0].id, 100);
    ASSERT_EQ(data->list_NotificationDays[0].list_Times.size(), 2u);
    EXPECT_EQ(data->list_NotificationDays[0].list_Times[1].timePush, 23);
    EXPECT_EQ(data->list_NotificationDays[1].id, 7);
    EXPECT_TRUE(data->list_NotificationDays[1].list_Times.empty());
}

TEST(NotificationDataTest, RejectsWhatWouldMakeAPlanWrongAndNamesIt) {
    struct Case {
        const char* json;
        // For an unknown key such as hours this is the key itself; for an absent one it is the
        // name that was expected.
        const char* named; // a part of the message that points at the mistake
    };
    const Case cases[] = {
        {R"({"list_NotificationDays": []})", "at least one day"},
        {R"({"list_NotificationDays": [{"id": 1, "list_Times": [{"timePush": 24}]}]})", "timePush"},
        {R"({"list_NotificationDays": [{"id": 1, "list_Times": [{"timePush": -1}]}]})", "timePush"},
        {R"({"list_NotificationDays": [{"id": -3, "list_Times": []}]})", "id"},
        {R"({"list_NotificationDays": [{"id": 1}]})", "list_Times"},
        {R"({"list_NotificationDays": [{"id": 1, "list_Times": [], "hours": 2}]})", "hours"},
        {R"({"days": []})", "list_NotificationDays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Result<NotificationData> data = NotificationData::FromJson(nlohmann::json::parse(c.json), "plan.json");
        ASSERT_FALSE(data);
        // The message has to name the file as well as the mistake.
        EXPECT_NE(data.Error().find("plan.json"), std::string::npos) << data.Error();
        EXPECT_NE(data.Error().find(c.named), std::string::npos) << data.Error();
    }
}

TEST(NotificationDataTest, TheShippedPlanLoads) {
    Result<std::shared_ptr<const NotificationData>> plan = NotificationData::Load();
    ASSERT_TRUE(plan) << plan.Error();
    // Load() yields a shared pointer inside the Result, hence the double dereference.
    EXPECT_FALSE((*plan)->list_NotificationDays.empty());
    EXPECT_FALSE((*plan)->list_NotificationDays.back().list_Times.empty()) << "the fifteen days after it repeat the last";
}

} // namespace
} // namespace vf
