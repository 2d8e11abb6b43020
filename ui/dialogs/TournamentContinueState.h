// How the continue offer after a lost match ended: skipped (or run out), or a video was watched.
#pragma once

namespace vf {

enum class TournamentContinueState { Skip = 0, WatchedVideo = 1 };

} // namespace vf
