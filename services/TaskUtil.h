// Runs an action once, a delay of scaled game time later, as a timed routine of the given
// component: it is dropped if the component is destroyed (or its object deactivated) first.
#pragma once

#include <functional>

namespace vf {

class Component;

namespace TaskUtil {
void Schedule(Component* owner, float delaySeconds, std::function<void()> action);
} // namespace TaskUtil

} // namespace vf
