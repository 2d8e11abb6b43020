// The analytics component of the services object: its presence lets the game's events out
// (FireBaseController). When started it has the analytics back end check its dependencies; the
// answer may come on a service thread, so it is only stored there (atomically) and acted on in the
// next Update on the main thread: log the status and, when available, enable collection and set the
// sign-up method.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AnalyticsService.h"

namespace vf {

class HandleFireBase final : public Component {
public:
    static HandleFireBase* Instance() { return instance_; }

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    ~HandleFireBase() override;

    void LogEventWithFloat(const std::string& eventName, const std::string& parameter, float value);
    void LogEventParameter(const std::string& eventName, const AnalyticsParameter& parameter);
    void LogCurrentScreen(const std::string& screen, const std::string& screenClass);
    void LogLevelStart(int level);
    void LogLevelEnd(int level);

private:
    static constexpr int kNoAnswer = -1;

    int faceUnlockedSubscription_ = 0;

    void OnDependencyStatus(DependencyStatus status);

    static inline thread_local HandleFireBase* instance_ = nullptr;
    // The check's answer as a DependencyStatus value, kNoAnswer until it arrives. Shared with the
    // completion so a late answer never touches a destroyed component.
    std::shared_ptr<std::atomic<int>> pendingStatus_ = std::make_shared<std::atomic<int>>(kNoAnswer);
};

} // namespace vf
