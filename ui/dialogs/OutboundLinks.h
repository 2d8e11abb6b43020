// Where the game sends the player outside it (data/Data/Links.json): the store page, the social
// page in its app or on the web, the feedback mail and the privacy policy. Read and checked at
// start-up (a missing or broken file stops it, naming the field); the settings and rating dialogs
// build their links from it and hand them to OsLinks.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Result.h"

namespace vf {

struct OutboundLinks {
    static constexpr const char* kFile = "Data/Links.json";
    static constexpr const char* kFeedbackSubject = "Feed back";

    std::string storePagePrefix;   // the application identifier follows it
    std::string socialPageId;
    std::string socialAppPackage;  // the social network's app, when a phone has it installed
    std::string socialAppPageLink; // the app's own link to a page; the page identifier follows it
    std::string socialWebAddress;  // the same page on the web
    std::string feedbackAddress;   // an e-mail address
    std::string privacyAddress;

    std::string StorePage(const std::string& applicationId) const { return storePagePrefix + applicationId; }
    std::string SocialAppPage() const { return socialAppPageLink + socialPageId; }
    // A mail draft to the feedback address with the subject "Feed back" and an empty body.
    std::string FeedbackMail() const;

    // `file` names the source in messages.
    static Result<OutboundLinks> FromJson(const nlohmann::json& json, const std::string& file);
    // The links of this game thread, read from the data folder on first use.
    static Result<std::shared_ptr<const OutboundLinks>> Load();
};

} // namespace vf
