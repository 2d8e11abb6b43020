// The analytics component of the services object: its presence lets the game's events out
// (FireBaseController). When started it has the analytics back end check its dependencies; the
// answer may come on a service thread, so it is only stored there (atomically) and acted on in the
// next Update on the main thread: log the status and, when available, enable collection and set the
// sign-up method. Events sent before that answer (the fight's first event comes in the same frame
// as the component) are kept and recorded in order once the service is available, or dropped with
// one log line when it is not.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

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

    // Every event of the game goes out here, kept until the dependency check has answered.
    void Send(const std::string& name, std::vector<AnalyticsParameter> parameters = {});

    void LogEventWithFloat(const std::string& eventName, const std::string& parameter, float value);
    void LogEventParameter(const std::string& eventName, const AnalyticsParameter& parameter);
    void LogCurrentScreen(const std::string& screen, const std::string& screenClass);
    void LogLevelStart(int level);
    void LogLevelEnd(int level);

private:
    static constexpr int kNoAnswer = -1;

    struct KeptEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    int faceUnlockedSubscription_ = 0;
    bool answered_ = false;
    std::vector<KeptEvent> kept_; // sent before the answer, in order

    void OnDependencyStatus(DependencyStatus status);

    static inline thread_local HandleFireBase* instance_ = nullptr;
    // The check's answer as a DependencyStatus value, kNoAnswer until it arrives. Shared with the
    // completion so a late answer never touches a destroyed component.
    std::shared_ptr<std::atomic<int>> pendingStatus_ = std::make_shared<std::atomic<int>>(kNoAnswer);
};

} // namespace vf
