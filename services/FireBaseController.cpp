/*
 * Builds analytics event names and passes them to HandleFireBase through PushEvent, the single way
 * out for the level and skin events.
 */
#include "services/FireBaseController.h"

#include "platform/core/Log.h"
#include "services/HandleFireBase.h"

namespace vf {
namespace {

// Level 3 with "WIN" gives "SINGLE_MODE_AI_LEVEL_3_WIN".
std::string AiLevelEvent(int level, const char* outcome) {
    return "SINGLE_MODE_AI_LEVEL_" + std::to_string(level) + "_" + outcome;
}

} // namespace

void FireBaseController::PushEvent(const std::string& name) {
    HandleFireBase* analytics = HandleFireBase::Instance();
    // Without an analytics instance the event is dropped: it is neither logged nor kept for later.
    if (!analytics) return;
    Log::Info("LOG: " + name);
    analytics->Send(name);
}

void FireBaseController::PushEventLevelAI_SingleMode_Play(int level) { PushEvent(AiLevelEvent(level, "PLAY")); }
void FireBaseController::PushEventLevelAI_SingleMode_Win(int level) { PushEvent(AiLevelEvent(level, "WIN")); }
void FireBaseController::PushEventLevelAI_SingleMode_Fail(int level) { PushEvent(AiLevelEvent(level, "FAIL")); }
void FireBaseController::PushEventLevelAI_SingleMode_MATCH(int level) { PushEvent(AiLevelEvent(level, "MATCH")); }

void FireBaseController::PushEventUnlockSkinSuccess(const std::string& skinName) {
    // The skin name goes in unchanged, so "Red" gives "SKIN_Red_UNLOCKED".
    PushEvent("SKIN_" + skinName + "_UNLOCKED");
}

} // namespace vf
