/*
 * Starts a small coroutine on the owner; without an owner the action is dropped.
 */
#include "services/TaskUtil.h"

#include "platform/core/Component.h"

namespace vf {
namespace {

// Taken by value, so the action outlives the Schedule call.
Routine Delayed(float delaySeconds, std::function<void()> action) {
    co_await WaitForSeconds(delaySeconds);
    action();
}

} // namespace

void TaskUtil::Schedule(Component* owner, float delaySeconds, std::function<void()> action) {
    if (!owner) return;
    owner->StartCoroutine(Delayed(delaySeconds, std::move(action)));
}

} // namespace vf
