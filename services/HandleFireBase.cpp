#include "services/HandleFireBase.h"

#include "platform/core/Log.h"
#include "progression/FaceData.h"
#include "services/FireBaseController.h"

namespace vf {

void HandleFireBase::Awake() {
    instance_ = this;
    faceUnlockedSubscription_ = FaceData::OnUnlocked().Subscribe(
        [](const FaceData& face) { FireBaseController::PushEventUnlockSkinSuccess(face.Name); });
}

void HandleFireBase::OnDestroy() {
    FaceData::OnUnlocked().Unsubscribe(faceUnlockedSubscription_);
    if (instance_ == this) instance_ = nullptr;
}

HandleFireBase::~HandleFireBase() {
    if (instance_ == this) instance_ = nullptr;
}

void HandleFireBase::Start() {
    AnalyticsService::CheckAndFixDependenciesAsync(
        [pending = pendingStatus_](DependencyStatus status) { pending->store(static_cast<int>(status)); });
}

void HandleFireBase::Update() {
    int answer = pendingStatus_->exchange(kNoAnswer);
    if (answer != kNoAnswer) OnDependencyStatus(static_cast<DependencyStatus>(answer));
}

void HandleFireBase::OnDependencyStatus(DependencyStatus status) {
    dependencyStatus = status;
    Log::Info(std::string("FIREBASE STATUS: ") + DependencyStatusName(status));
    if (status == DependencyStatus::Available) {
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        AnalyticsService::SetUserProperty(AnalyticsService::kUserPropertySignUpMethod, "Google");
    } else {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
    }
}

void HandleFireBase::LogEventWithFloat(const std::string& eventName, const std::string& parameter, float value) {
    AnalyticsService::LogEvent(eventName, {{parameter, value}});
}

void HandleFireBase::LogEventParameter(const std::string& eventName, const AnalyticsParameter& parameter) {
    AnalyticsService::LogEvent(eventName, {parameter});
}

void HandleFireBase::LogCurrentScreen(const std::string& screen, const std::string& screenClass) {
    AnalyticsService::LogEvent(AnalyticsService::kEventScreenView,
                               {{AnalyticsService::kParameterScreenName, screen},
                                {AnalyticsService::kParameterScreenClass, screenClass}});
}

void HandleFireBase::LogLevelStart(int level) {
    AnalyticsService::LogEvent(AnalyticsService::kEventLevelStart, {{AnalyticsService::kParameterLevel, level}});
}

void HandleFireBase::LogLevelEnd(int level) {
    AnalyticsService::LogEvent(AnalyticsService::kEventLevelUp, {{AnalyticsService::kParameterLevel, level}});
}

} // namespace vf
