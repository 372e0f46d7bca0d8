#pragma once
// Whether a window manager looks after the game's window. On X11 that is an EWMH window
// manager (one that sets _NET_SUPPORTING_WM_CHECK on the root window); without one, nobody
// acts on a fullscreen request, so SDL believes the window covers the display while it keeps
// its old size. Other video drivers (Wayland, Windows, macOS, Android) always manage windows.
#include <SDL.h>

namespace host {

class WindowManagerProbe {
public:
    static bool Manages(SDL_Window* window);
};

}  // namespace host
