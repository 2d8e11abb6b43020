/*
 * Gates the game's analytics events on the answer of the dependency check. The Log methods only
 * build parameters and hand them to Send, which queues in kept_ until answered_ is set and calls
 * the back end directly afterwards. The answer travels from the check's callback through
 * pendingStatus_ to Update, which alone calls OnDependencyStatus, so the queue is not touched from
 * the callback.
 */
#include "services/HandleFireBase.h"

#include "platform/core/Log.h"
#include "progression/FaceData.h"
#include "services/FireBaseController.h"

namespace vf {

void HandleFireBase::Awake() {
    // The component that woke last is the one Instance returns.
    instance_ = this;
    faceUnlockedSubscription_ = FaceData::OnUnlocked().Subscribe(
        [](const FaceData& face) { FireBaseController::PushEventUnlockSkinSuccess(face.Name); });
}

void HandleFireBase::OnDestroy() {
    FaceData::OnUnlocked().Unsubscribe(faceUnlockedSubscription_);
    // Cleared only while it still points here, so destroying an older component does not
    // unregister a newer one.
    if (instance_ == this) instance_ = nullptr;
}

HandleFireBase::~HandleFireBase() {
    // Repeats the check for a component that is destroyed without OnDestroy having run, so that no
    // dangling pointer stays behind.
    if (instance_ == this) instance_ = nullptr;
}

void HandleFireBase::Start() {
    AnalyticsService::CheckAndFixDependenciesAsync(
        [pending = pendingStatus_](DependencyStatus status) { pending->store(static_cast<int>(status)); });
}

void HandleFireBase::Update() {
    // Reading and resetting are one atomic step, so each stored answer is handled once and none
    // can slip in between and be overwritten.
    int answer = pendingStatus_->exchange(kNoAnswer);
    if (answer != kNoAnswer) OnDependencyStatus(static_cast<DependencyStatus>(answer));
}

void HandleFireBase::OnDependencyStatus(DependencyStatus status) {
    dependencyStatus = status;
    answered_ = true;
    // The queue is moved out first; clear() then makes kept_ definitely empty, which a moved-from
    // vector is not guaranteed to be.
    std::vector<KeptEvent> kept = std::move(kept_);
    kept_.clear();
    Log::Info(std::string("FIREBASE STATUS: ") + DependencyStatusName(status));
    if (status == DependencyStatus::Available) {
        // Collection and the user property are set before the kept events go out.
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        AnalyticsService::SetUserProperty(AnalyticsService::kUserPropertySignUpMethod, "Google");
        for (const KeptEvent& event : kept) AnalyticsService::LogEvent(event.name, event.parameters);
    } else {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
        if (!kept.empty())
            Log::Warning("Analytics: the " + std::to_string(kept.size()) + " events sent before the service answered (" +
                         kept.front().name + " first) are dropped");
    }
}

void HandleFireBase::Send(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // answered_ is set by any status, so from then on nothing is queued, whatever the check found.
    if (answered_)
        AnalyticsService::LogEvent(name, parameters);
    else
        kept_.push_back({name, std::move(parameters)});
}

void HandleFireBase::LogEventWithFloat(const std::string& eventName, const std::string& parameter, float value) {
    Send(eventName, {{parameter, value}});
}

void HandleFireBase::LogEventParameter(const std::string& eventName, const AnalyticsParameter& parameter) {
    Send(eventName, {parameter});
}

void HandleFireBase::LogCurrentScreen(const std::string& screen, const std::string& screenClass) {
    Send(AnalyticsService::kEventScreenView,
         {{AnalyticsService::kParameterScreenName, screen}, {AnalyticsService::kParameterScreenClass, screenClass}});
}

void HandleFireBase::LogLevelStart(int level) {
    Send(AnalyticsService::kEventLevelStart, {{AnalyticsService::kParameterLevel, level}});
}

void HandleFireBase::LogLevelEnd(int level) {
    Send(AnalyticsService::kEventLevelUp, {{AnalyticsService::kParameterLevel, level}});
}

} // namespace vf
