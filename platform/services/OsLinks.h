// Hands outbound links (a store page, a web page, a mail draft, an app's own link) to the operating
// system, and answers whether an app is installed. What actually happens is up to the back end on
// this thread: the windowed game installs the desktop one, which opens links in the browser or mail
// client. Until one is installed (tests, headless runs) the recording stand-in is used: it opens
// nothing, keeps every link it was given, and reports as installed only the apps it was told about.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vf {

class OsLinks {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        // True when the link was handed over.
        virtual bool Open(const std::string& url) = 0;
        virtual bool IsAppInstalled(const std::string& packageName) = 0;
    };

    // Logs the link and hands it to the back end; a refused link is logged with the reason.
    static bool Open(const std::string& url);
    static bool IsAppInstalled(const std::string& packageName);

    // Takes over the back end of this thread; null goes back to a fresh recording stand-in.
    static void Install(std::unique_ptr<Backend> backend);

    // The recording stand-in, while it is the back end: the links given to it in order, and the
    // apps it reports as installed. Without it (a real back end installed) nothing is recorded.
    static const std::vector<std::string>& Recorded();
    static void SetInstalledApps(std::vector<std::string> packageNames);
};

} // namespace vf
