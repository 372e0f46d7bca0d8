#pragma once
// The game's window: titled, resizable, high-DPI aware (drawn at the display's own pixel
// density), windowed or fullscreen on the desktop's resolution. F11 and Alt+Enter toggle
// fullscreen. Opening it starts SDL's video subsystem, which it stops again when it closes.
// Fullscreen is the desktop's fullscreen where a window manager acts on it; without one (a bare
// X server) the window itself is made borderless and as large as its display, and windowed
// again gets back its size and place, so the drawable always has the size the window has.
#include "platform/render/RenderBackend.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace host {

class Window {
public:
    struct Options {
        std::string title = "Starwake";
        /// The windowed size in screen coordinates (pixels on a display without scaling).
        int width = 1280, height = 720;
        /// A renderer made for the window afterwards may make it anew (SDL does for OpenGL)
        /// and lose the place of a covering window: then switch with SetFullscreen after it.
        bool fullscreen = false;
    };

    /// Opens the window on the display. Null when there is none (no video driver, or only a
    /// dummy or offscreen one) or SDL cannot open a window: then `whyNot` says why.
    static std::unique_ptr<Window> Open(const Options& options, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    bool fullscreen() const { return fullscreen_; }
    /// Switches between fullscreen and the window; false (logged) when SDL refuses.
    bool SetFullscreen(bool fullscreen);
    /// The window's own keys (see above); true when `event` was one of them.
    bool HandleEvent(const SDL_Event& event);
    /// The drawable area in pixels (larger than the window's size on a high-DPI display).
    ScreenSize pixelSize() const;

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    bool CoverDisplay(bool cover);

    SDL_Window* window_;
    bool fullscreen_ = false;
    /// A window manager acts on fullscreen requests (see WindowManagerProbe).
    bool managed_ = true;
    /// Where the window was before it covered the display.
    SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
};

}  // namespace host
