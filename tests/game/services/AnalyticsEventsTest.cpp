/*
 * Checks which analytics events reach the event file, in what order and with what parameters.
 * Events enter through FireBaseController's static calls or through the HandleFireBase component,
 * and AnalyticsService writes them as one JSON object per line. The component learns the service's
 * status in its first frame, so events sent earlier are held and then written or dropped according
 * to the answer. Each fixture has its own temporary directory, and Recorded() reads the file back
 * for comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/TempDirectory.h"
#include "progression/FaceData.h"
#include "progression/WeaponData.h"
#include "services/FireBaseController.h"
#include "services/HandleFireBase.h"

namespace vf {
namespace {

class AnalyticsEventsTest : public GameTest {
protected:
    AnalyticsEventsTest() { AnalyticsService::SetEventFile(tmp / "analytics.jsonl"); }
    // These settings belong to the service, not to the fixture, and would leak into the next test.
    // The body runs before tmp is destroyed, so the service is pointed away from the file before
    // its directory goes.
    ~AnalyticsEventsTest() override {
        AnalyticsService::SetAnalyticsCollectionEnabled(false);
        AnalyticsService::SetEventFile("");
        AnalyticsService::SetDependencyCheckAnswer(DependencyStatus::Available);
    }

    // The component as the services object has it, after the frame that handles its status.
    HandleFireBase* StartAnalytics() {
        auto* handle = GameObject::Create("Firebase")->AddComponent<HandleFireBase>();
        // The status is handled in this frame. Without it, events would be kept back instead of
        // written.
        rt.Tick(0.02);
        return handle;
    }

    // Recorded lines as (event or user property name) in file order.
    std::vector<std::string> Recorded() const {
        std::vector<std::string> names;
        // If nothing was recorded there may be no file; the stream then yields no lines and the
        // result is empty. A malformed line makes parse throw, which fails the test.
        std::ifstream in(tmp / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            // Events give their bare name; user properties give "property name=value", so the two
            // cannot be confused in a comparison.
            names.push_back(json.contains("event") ? json["event"].get<std::string>()
                                                   : "property " + json["userProperty"].get<std::string>() + "=" +
                                                         json["value"].get<std::string>());
        }
        return names;
    }

    test::TempDirectory tmp;
};

TEST_F(AnalyticsEventsTest, EventsAreSilentWithoutTheAnalyticsComponent) {
    // Collection is switched on so that the silence can only come from the absent component.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    LogCapture log;
    FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_PLAY);
    FireBaseController::PushEventUnlockSkinSuccess("Grin");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(AnalyticsEventsTest, StartingTheComponentEnablesCollectionOnTheMainThread) {
    LogCapture log;
    auto* handle = GameObject::Create("Firebase")->AddComponent<HandleFireBase>();
    EXPECT_EQ(HandleFireBase::Instance(), handle);
    // Instance() is set as soon as the component is added, but the status keeps its starting value
    // until a frame has run.
    EXPECT_EQ(handle->dependencyStatus, DependencyStatus::UnavailableOther);
    EXPECT_FALSE(AnalyticsService::IsAnalyticsCollectionEnabled());
    rt.Tick(0.02);
    EXPECT_EQ(handle->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(log.Contains("FIREBASE STATUS: Available"));
    EXPECT_TRUE(AnalyticsService::IsAnalyticsCollectionEnabled());
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"property sign_up_method=Google"}));

    // Destroy takes effect with the next frame, so Instance() is checked only after another Tick.
    rt.Destroy(handle->gameObject());
    rt.Tick(0.02);
    EXPECT_EQ(HandleFireBase::Instance(), nullptr);
}

TEST_F(AnalyticsEventsTest, EventsSentBeforeTheServiceAnswersAreRecordedOnceItIsAvailable) {
    auto* handle = GameObject::Create("Firebase")->AddComponent<HandleFireBase>();
    // The fight announces itself in the frame the services are made, before their first update.
    FireBaseController::PushEventLevelAI_SingleMode_MATCH(3);
    // One event goes through the static calls and one through the component; both must end up in
    // the same queue, in the order sent.
    handle->LogLevelStart(2);
    EXPECT_TRUE(Recorded().empty()) << "nothing goes out before the service has answered";
    rt.Tick(0.02);
    FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_WIN);
    // The user property is written first, then the kept events, and last the event sent after the
    // answer, which needs no further frame.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"property sign_up_method=Google", "SINGLE_MODE_AI_LEVEL_3_MATCH",
                                                    "level_start", "SINGLE_MODE_WIN"}));
    rt.Tick(0.02);
    EXPECT_EQ(Recorded().size(), 4u) << "kept events are recorded once";
}

TEST_F(AnalyticsEventsTest, AnUnavailableServiceDropsTheKeptEventsWithOneLine) {
    // The answer has to be set before the component's first frame, which is when it is read.
    AnalyticsService::SetDependencyCheckAnswer(DependencyStatus::UnavailableDisabled);
    LogCapture log;
    auto* handle = GameObject::Create("Firebase")->AddComponent<HandleFireBase>();
    FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_PLAY);
    FireBaseController::PushEventLevelAI_SingleMode_MATCH(3);
    rt.Tick(0.02);
    EXPECT_EQ(handle->dependencyStatus, DependencyStatus::UnavailableDisabled);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_EQ(log.Count("dropped"), 1);
    // The single line gives the number of lost events and the name of the first, so the loss can
    // be traced without a line for each.
    EXPECT_TRUE(log.Contains("the 2 events sent before the service answered (SINGLE_MODE_PLAY first) are dropped"));
    FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_WIN);
    rt.Tick(0.02);
    EXPECT_FALSE(AnalyticsService::IsAnalyticsCollectionEnabled());
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(log.Count("dropped"), 1) << "events after the answer are not kept";
}

TEST_F(AnalyticsEventsTest, EventNamesAreAppendedDurablyInOrder) {
    StartAnalytics();
    LogCapture log;
    FireBaseController::PushEvent(FireBaseController::TOURNAMENT_HARD_WIN);
    FireBaseController::PushEventLevelAI_SingleMode_Play(3);
    FireBaseController::PushEventLevelAI_SingleMode_Win(3);
    // Level 0 is a valid level and is written as it stands; the number goes into the name without
    // an offset.
    FireBaseController::PushEventLevelAI_SingleMode_Fail(0);
    FireBaseController::PushEventLevelAI_SingleMode_MATCH(6);
    FireBaseController::PushEventUnlockSkinSuccess("Cheeky");
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"property sign_up_method=Google", "TOURNAMENT_HARD_WIN",
                                                    "SINGLE_MODE_AI_LEVEL_3_PLAY", "SINGLE_MODE_AI_LEVEL_3_WIN",
                                                    "SINGLE_MODE_AI_LEVEL_0_FAIL", "SINGLE_MODE_AI_LEVEL_6_MATCH",
                                                    "SKIN_Cheeky_UNLOCKED"}));
    EXPECT_TRUE(log.Contains("LOG: SINGLE_MODE_AI_LEVEL_6_MATCH"));
}

TEST_F(AnalyticsEventsTest, OpeningAFaceSendsExactlyOneEventWithItsName) {
    StartAnalytics();
    FaceData face;
    face.Name = "Grin";
    face.LockAtStart = true;
    face.PlayerPrefKey = "FACE_grin";
    // Created after the component has started, so the count of "LOG: " lines covers the unlocking
    // alone.
    LogCapture log;
    face.UnLock();
    EXPECT_FALSE(face.IsLocked());
    EXPECT_EQ(log.Count("LOG: "), 1);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"property sign_up_method=Google", "SKIN_Grin_UNLOCKED"}));

    WeaponData weapon;
    weapon.LockAtStart = true;
    weapon.PlayerPrefKey = "WEAPON_axe";
    weapon.UnLock();
    // Still the property and the face event: the weapon went through its own UnLock() and added
    // nothing.
    EXPECT_EQ(Recorded().size(), 2u) << "only faces report their opening";
}

TEST_F(AnalyticsEventsTest, StandardEventsCarryTheirParameters) {
    HandleFireBase* handle = StartAnalytics();
    handle->LogLevelStart(4);
    // This is recorded under the name level_up, not as an end event, as the checks below show.
    handle->LogLevelEnd(5);
    // 2.5 has an exact binary form, so the float survives the trip through JSON and equals the
    // double 2.5. A value such as 0.1f would not.
    handle->LogEventWithFloat("time_in_menu", "seconds", 2.5f);
    handle->LogCurrentScreen("Shop", "ShopScene");
    std::vector<nlohmann::json> lines;
    std::ifstream in(tmp / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // An assertion that stops the test, because the checks below index into the vector. Entry 0 is
    // the user property written at the start, so the four calls are entries 1 to 4.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"level", 4}}));
    EXPECT_EQ(lines[2]["event"], "level_up");
    EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"level", 5}}));
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"seconds", 2.5}}));
    EXPECT_EQ(lines[4]["event"], "screen_view");
    EXPECT_EQ(lines[4]["parameters"], (nlohmann::json{{"screen_name", "Shop"}, {"screen_class", "ShopScene"}}));
}

} // namespace
} // namespace vf
