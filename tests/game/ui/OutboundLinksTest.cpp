// The outbound links file: the shipped one, the links built from it, and the mistakes a strict read
// catches (naming the file and the field).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/store/DataFolder.h"
#include "ui/dialogs/OutboundLinks.h"

namespace vf {
namespace {

using json = nlohmann::json;

// Reads the file anew at each call, so a caller may change its copy freely. If the read fails, the
// test is marked as failed and an empty object is returned, which lets the caller run on to its
// own checks.
json Shipped() {
    Result<json> file = DataFolder::ReadJson(OutboundLinks::kFile);
    EXPECT_TRUE(file.Ok()) << file.Error();
    return file.ValueOr(json::object());
}

TEST(OutboundLinksTest, TheShippedFileGivesLinksUnderTheGamesOwnAddresses) {
    // The second argument is the file name that error messages begin with; the content comes from
    // the object already read.
    Result<OutboundLinks> links = OutboundLinks::FromJson(Shipped(), "Links.json");
    ASSERT_TRUE(links.Ok()) << links.Error();
    // The app's id is put at the end of the store address, so the same file can serve for any id.
    EXPECT_EQ(links->StorePage("com.vexfold.game"), "https://vexfold.example/store/details?id=com.vexfold.game");
    EXPECT_EQ(links->SocialAppPage(), "social://page/vexfold");
    EXPECT_EQ(links->socialWebAddress, "https://vexfold.example/community");
    // The subject "Feed back" with its blank written as a mail link must carry it.
    EXPECT_EQ(links->FeedbackMail(), "mailto:feedback@vexfold.example?subject=Feed%20back&body=");
    EXPECT_EQ(links->privacyAddress, "https://vexfold.example/privacy");
    // The loader that finds the file by itself must accept it as well, not only the reader that is
    // given the content.
    EXPECT_TRUE(OutboundLinks::Load().Ok());
}

// Each case makes one change to the valid shipped file, so an error can come only from that
// change, and the message must name the file, the field and what was expected.
TEST(OutboundLinksTest, MistakesNameTheFieldAndWhatWasExpected) {
    struct Case {
        const char* why;
        std::function<void(json&)> edit;
        std::string error;
    };
    // The typo case adds the misspelt field and leaves the right one in place, so the complaint
    // must be about an unknown field and not a missing one. The empty case expects the same
    // wording as the one with a blank, as both break the same rule.
    for (const Case& c : std::vector<Case>{
             {"a typo in a field name", [](json& j) { j["privacyAdress"] = "x"; },
              "Links.json: privacyAdress: unknown field"},
             {"a missing field", [](json& j) { j.erase("feedbackAddress"); },
              "Links.json: feedbackAddress: missing (expected a string)"},
             {"not text", [](json& j) { j["socialPageId"] = 12; }, "Links.json: socialPageId: expected a string, got 12"},
             {"a blank in a word", [](json& j) { j["socialAppPackage"] = "example social"; },
              "Links.json: socialAppPackage: expected text without blanks, got \"example social\""},
             {"empty", [](json& j) { j["socialPageId"] = ""; },
              "Links.json: socialPageId: expected text without blanks, got \"\""},
             {"a page the browser cannot open", [](json& j) { j["privacyAddress"] = "vexfold.example/privacy"; },
              "Links.json: privacyAddress: expected a web address starting with https:// or http://, got "
              "\"vexfold.example/privacy\""},
             {"a store page of a phone's store", [](json& j) { j["storePagePrefix"] = "market://details?id="; },
              "Links.json: storePagePrefix: expected a web address starting with https:// or http://"},
             {"an app link without its scheme", [](json& j) { j["socialAppPageLink"] = "page/"; },
              "Links.json: socialAppPageLink: expected a link that starts with its scheme"},
             {"not a mail address", [](json& j) { j["feedbackAddress"] = "mailto:feedback@vexfold.example"; },
              "Links.json: feedbackAddress: expected an e-mail address"},
         }) {
        SCOPED_TRACE(c.why);
        // A fresh copy for each case keeps one mistake from reaching the next.
        json file = Shipped();
        c.edit(file);
        Result<OutboundLinks> links = OutboundLinks::FromJson(file, "Links.json");
        // The error text is read below, so the test stops here if the file was accepted.
        ASSERT_FALSE(links.Ok());
        // The text is searched for and not compared whole, because some cases give only the
        // beginning of the message and leave out the value that was found.
        EXPECT_NE(links.Error().find(c.error), std::string::npos) << links.Error();
        EXPECT_EQ(links.Error().find('\n'), std::string::npos) << "one mistake, one line: " << links.Error();
    }
}

} // namespace
} // namespace vf
