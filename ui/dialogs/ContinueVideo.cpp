/*
 * Calls `done` before the request returns, so callers must be ready for an immediate answer.
 */
#include "ui/dialogs/ContinueVideo.h"

#include "platform/core/Log.h"

namespace vf {

void RequestContinueVideo(std::function<void(bool watched)> done) {
    Log::Info("STATE Tournament: WATCH_SUCC (no ad service: the continue is granted)");
    if (done) done(true);
}

} // namespace vf
