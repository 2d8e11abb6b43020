/*
 * Forwards link requests to a back end held per thread, so code on one thread neither sees nor
 * disturbs the links recorded on another. Public calls go through Links(), which builds the
 * thread's state with a recorder on first use. Install swaps the back end, and the recorder-only
 * calls use a dynamic cast to find out whether the recorder is still in place.
 */
#include "platform/services/OsLinks.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vf {
namespace {

class RecordingLinks final : public OsLinks::Backend {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool IsAppInstalled(const std::string& packageName) override {
        return std::find(installed.begin(), installed.end(), packageName) != installed.end();
    }

    std::vector<std::string> opened;
    std::vector<std::string> installed;
};

struct ThreadLinks {
    std::unique_ptr<OsLinks::Backend> backend = std::make_unique<RecordingLinks>();
    RecordingLinks* Recorder() const { return dynamic_cast<RecordingLinks*>(backend.get()); }
};

ThreadLinks& Links() {
    thread_local ThreadLinks links;
    return links;
}

} // namespace

bool OsLinks::Open(const std::string& url) {
    if (url.empty()) {
        Log::Warning("OsLinks: an empty link was not opened");
        return false;
    }
    Log::Info("OsLinks: open " + url);
    return Links().backend->Open(url);
}

bool OsLinks::IsAppInstalled(const std::string& packageName) { return Links().backend->IsAppInstalled(packageName); }

void OsLinks::Install(std::unique_ptr<Backend> backend) {
    // Replacing the back end destroys the old one, and with it the vector that an earlier
    // Recorded() reference points to.
    Links().backend = backend ? std::move(backend) : std::make_unique<RecordingLinks>();
}

const std::vector<std::string>& OsLinks::Recorded() {
    // Static, so the returned reference stays valid when there is no recorder.
    static const std::vector<std::string> none;
    RecordingLinks* recorder = Links().Recorder();
    return recorder ? recorder->opened : none;
}

void OsLinks::SetInstalledApps(std::vector<std::string> packageNames) {
    if (RecordingLinks* recorder = Links().Recorder()) recorder->installed = std::move(packageNames);
}

} // namespace vf
