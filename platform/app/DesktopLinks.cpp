/*
 * Hands one address to SDL and turns its zero-for-success result into true, logging SDL's error
 * text on failure.
 */
#include "platform/app/DesktopLinks.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace vf {

bool DesktopLinks::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("OsLinks: the desktop could not open " + url + " (" + SDL_GetError() +
                 "); open it by hand in a browser or mail client");
    return false;
}

} // namespace vf
