// The rewarded video that pays for a continue. Until the game has an ad service the request is
// granted at once, as a watched video; the continue offer only ever talks to this function, so the
// ad service plugs in here.
#pragma once

#include <functional>

namespace vf {

// Calls `done(true)` when the video was watched to its reward, `done(false)` when it failed or
// was closed early.
void RequestContinueVideo(std::function<void(bool watched)> done);

} // namespace vf
