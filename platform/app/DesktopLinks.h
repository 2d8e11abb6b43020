// The desktop's link back end: web pages open in the default browser and mail links in the mail
// client, through SDL_OpenURL. No app of a phone is ever installed here, so the web address of a
// page is always the one used. The windowed game installs it; headless runs never do, so they never
// launch a browser.
#pragma once

#include "platform/services/OsLinks.h"

namespace vf {

class DesktopLinks final : public OsLinks::Backend {
public:
    bool Open(const std::string& url) override;
    bool IsAppInstalled(const std::string&) override { return false; }
};

} // namespace vf
