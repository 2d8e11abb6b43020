// Builds the loading screen: a full-screen cover above everything, with a little runner, the
// word LOADING with ticking dots and a tip, faded in and out by its two clips.
#pragma once

namespace vf {

class LoadingElement;
class Transform;

namespace LoadingScreen {
LoadingElement* Build(Transform* parent);
} // namespace LoadingScreen

} // namespace vf
