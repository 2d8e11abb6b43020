// Whether something on the desktop will carry out a window's fullscreen request. On X11 that is
// the window manager, found through the property a conforming one sets on the root window; with
// none (a bare X server, a virtual display) SDL still reports the window as fullscreen at the
// screen's size while the window itself keeps its old size. Other desktops always have one.
// Used by GraphicsDevice.
#pragma once

struct SDL_Window;

namespace vf {

bool HasWindowManager(SDL_Window* window);

} // namespace vf
