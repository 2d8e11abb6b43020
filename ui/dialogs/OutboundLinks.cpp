/*
 * Reads the outbound links from their data file, checks them and builds the feedback mail link.
 * FromJson passes every link field through a helper that records a bad value in the JsonReader and
 * then goes on to the next field, so a single pass covers the whole file and Finish gives the
 * verdict. The checks look at the form of a text, not at whether the page or mailbox exists. Load
 * joins the reading and the checking and keeps a good result for its thread.
 */
#include "ui/dialogs/OutboundLinks.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/JsonReader.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

// The characters are taken as unsigned char because isspace and iscntrl are undefined for negative
// values, which a plain char can hold for bytes above 127.
bool HasBlank(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); });
}

// A field that must be one word of text; nothing when it was rejected.
std::optional<std::string> Word(JsonReader& r, const std::string& field) {
    // String hands back a value even after an error, so the change in the error count is what
    // shows a rejection. Returning then keeps the same field from being reported a second time as
    // empty.
    const int before = r.ErrorCount();
    std::string value = r.String(field);
    if (r.ErrorCount() != before) return std::nullopt;
    if (value.empty() || HasBlank(value)) {
        r.Reject(field, "expected text without blanks, got \"" + value + "\"");
        return std::nullopt;
    }
    return value;
}

// A value that fails the test is still returned: the rejection is held by the reader, not by the
// result. A caller must therefore end with Finish and not judge by the returned text.
std::string Checked(JsonReader& r, const std::string& field, bool (*fits)(const std::string&), const char* expected) {
    std::optional<std::string> value = Word(r, field);
    if (!value) return "";
    if (!fits(*value)) r.Reject(field, std::string("expected ") + expected + ", got \"" + *value + "\"");
    return *value;
}

// A page the desktop's browser can open.
bool IsWebAddress(const std::string& value) {
    return (value.rfind("https://", 0) == 0 && value.size() > 8) || (value.rfind("http://", 0) == 0 && value.size() > 7);
}

// A link of an app's own scheme, such as "social://page/".
bool IsSchemeLink(const std::string& value) {
    const size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(value[0]))) return false;
    return std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

bool IsMailAddress(const std::string& value) {
    // Requires exactly one @ with text on both sides. The marks ? & : / are barred because
    // FeedbackMail puts the address into the link unescaped, where a ? would start the subject
    // part too early.
    const size_t at = value.find('@');
    return at != std::string::npos && at > 0 && at + 1 < value.size() && value.find('@', at + 1) == std::string::npos &&
           value.find_first_of("?&:/") == std::string::npos;
}

constexpr const char* kWeb = "a web address starting with https:// or http://";

// The subject as a mail link carries it: blanks and the link's own marks are written as %XX.
std::string Escaped(const std::string& text) {
    // Each other byte becomes % and two hex digits: the blank in "Feed back" is 0x20, high half 2
    // and low half 0, giving "Feed%20back". c must stay unsigned so that both halves index the
    // table within 0 to 15.
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace

std::string OutboundLinks::FeedbackMail() const {
    return "mailto:" + feedbackAddress + "?subject=" + Escaped(kFeedbackSubject) + "&body=";
}

Result<OutboundLinks> OutboundLinks::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"comment", "storePagePrefix", "socialPageId", "socialAppPackage", "socialAppPageLink",
                  "socialWebAddress", "feedbackAddress", "privacyAddress"});
    r.StringOr("comment", "");
    OutboundLinks links;
    links.storePagePrefix = Checked(r, "storePagePrefix", IsWebAddress, kWeb);
    links.socialPageId = Word(r, "socialPageId").value_or("");
    links.socialAppPackage = Word(r, "socialAppPackage").value_or("");
    links.socialAppPageLink =
        Checked(r, "socialAppPageLink", IsSchemeLink, "a link that starts with its scheme, such as \"social://page/\"");
    links.socialWebAddress = Checked(r, "socialWebAddress", IsWebAddress, kWeb);
    links.feedbackAddress =
        Checked(r, "feedbackAddress", IsMailAddress, "an e-mail address such as feedback@vexfold.example");
    links.privacyAddress = Checked(r, "privacyAddress", IsWebAddress, kWeb);
    return r.Finish(std::move(links));
}

Result<std::shared_ptr<const OutboundLinks>> OutboundLinks::Load() {
    thread_local std::shared_ptr<const OutboundLinks> cached;
    // Only a success is cached. After a failed read or check the next call tries the file again.
    // Being thread_local, the cache needs no lock, and each thread that calls this reads its own
    // copy.
    if (cached) return cached;
    Result<nlohmann::json> json = DataFolder::ReadJson(kFile);
    if (!json) return Fail(json.Error());
    Result<OutboundLinks> parsed = FromJson(*json, DataFolder::DisplayName(kFile));
    if (!parsed) return Fail(parsed.Error());
    cached = std::make_shared<const OutboundLinks>(std::move(*parsed));
    return cached;
}

} // namespace vf
