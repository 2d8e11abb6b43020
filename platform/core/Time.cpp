/*
 * Forwards game-time queries and the time-scale setter to the runtime that is current at the
 * moment of the call, keeping no state here.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace vf {

float Time::deltaTime() { return Runtime::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Runtime::kFixedDeltaTime; }
// Narrowed to float, so precision drops as time grows: from 131072 seconds on, neighbouring values
// lie 1/64 second apart.
float Time::time() { return static_cast<float>(Runtime::Current().time()); }
float Time::unscaledTime() { return static_cast<float>(Runtime::Current().unscaledTime()); }
float Time::fixedTime() { return static_cast<float>(Runtime::Current().fixedTime()); }
float Time::timeScale() { return Runtime::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
int64_t Time::frameCount() { return Runtime::Current().frameCount(); }
int64_t Time::fixedStepCount() { return Runtime::Current().fixedStepCount(); }
bool Time::inFixedTimeStep() { return Runtime::Current().inFixedTimeStep(); }

} // namespace vf
