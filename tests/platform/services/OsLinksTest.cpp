// The link opener as tests and headless runs use it: the recording stand-in opens nothing and
// keeps what it was given; a back end that is installed takes every link instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/OsLinks.h"

namespace vf {
namespace {

class OsLinksTest : public ::testing::Test {
protected:
    void SetUp() override { OsLinks::Install(nullptr); }
    void TearDown() override { OsLinks::Install(nullptr); }
};

TEST_F(OsLinksTest, TheStandInRecordsLinksInOrderAndKnowsOnlyTheAppsItIsTold) {
    LogCapture log;
    EXPECT_TRUE(OsLinks::Open("https://vexfold.example/privacy"));
    EXPECT_TRUE(OsLinks::Open("mailto:feedback@vexfold.example"));
    EXPECT_EQ(OsLinks::Recorded(),
              (std::vector<std::string>{"https://vexfold.example/privacy", "mailto:feedback@vexfold.example"}));
    EXPECT_TRUE(log.Contains("OsLinks: open https://vexfold.example/privacy"));

    EXPECT_FALSE(OsLinks::IsAppInstalled("example.social.app")) << "a desktop has no phone apps";
    OsLinks::SetInstalledApps({"example.social.app"});
    EXPECT_TRUE(OsLinks::IsAppInstalled("example.social.app"));
    // A listed id must match as a whole: the shorter "example.social" is only a prefix of the
    // listed one.
    EXPECT_FALSE(OsLinks::IsAppInstalled("example.social"));

    EXPECT_FALSE(OsLinks::Open("")) << "an empty link is refused";
    EXPECT_TRUE(log.Contains("OsLinks: an empty link was not opened"));
    // Still the two links from above, so the refused one left no entry.
    EXPECT_EQ(OsLinks::Recorded().size(), 2u);

    OsLinks::Install(nullptr);
    EXPECT_TRUE(OsLinks::Recorded().empty()) << "a fresh stand-in";
    EXPECT_FALSE(OsLinks::IsAppInstalled("example.social.app"));
}

TEST_F(OsLinksTest, AnInstalledBackEndTakesTheLinksAndTheStandInRecordsNothing) {
    struct Refusing : OsLinks::Backend {
        // Points at the test's own vector, because the back end is moved into OsLinks and the test
        // keeps no handle on it to ask what arrived.
        std::vector<std::string>* given;
        explicit Refusing(std::vector<std::string>* g) : given(g) {}
        bool Open(const std::string& url) override {
            given->push_back(url);
            return false;
        }
        bool IsAppInstalled(const std::string&) override { return true; }
    };
    std::vector<std::string> given;
    OsLinks::Install(std::make_unique<Refusing>(&given));
    EXPECT_FALSE(OsLinks::Open("https://vexfold.example/community")) << "the back end's answer";
    EXPECT_TRUE(OsLinks::IsAppInstalled("anything"));
    EXPECT_EQ(given, std::vector<std::string>{"https://vexfold.example/community"});
    EXPECT_TRUE(OsLinks::Recorded().empty());
    OsLinks::SetInstalledApps({"ignored"}); // only the stand-in has a list
}

} // namespace
} // namespace vf
