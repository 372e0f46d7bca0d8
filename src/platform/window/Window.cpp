/*
 * Owns the SDL window and its share of SDL's video subsystem, from Open to the destructor. Open
 * checks for a real display, creates the window and asks WindowManagerProbe whether it is managed.
 * That answer decides whether SetFullscreen goes through SDL's desktop fullscreen or through
 * CoverDisplay, which resizes the window itself. HandleEvent toggles by way of SetFullscreen too,
 * and fullscreen_ changes only after a switch succeeds.
 */
#include "platform/window/Window.hpp"

#include "platform/log/Log.hpp"
#include "platform/window/WindowManagerProbe.hpp"

#include <algorithm>

#include <string_view>

namespace host {

std::unique_ptr<Window> Window::Open(const Options& options, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL can start successfully on a driver that shows nothing, so the driver's name is checked
    // as well. From here each failure must stop the subsystem again.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
        whyNot = "no display (the video driver is \"" + std::string(name) + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Phones are held sideways; ask for landscape where the platform can turn the screen.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Opened as a window and then switched, so that fullscreen takes the same path as F11 does.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        // The error text is copied before the subsystem is stopped, which could change it.
        whyNot = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 320, 180);
    // From here the Window's destructor does the cleaning up.
    std::unique_ptr<Window> window(new Window(w));
    // Must be known before the first SetFullscreen, which picks its method by it.
    window->managed_ = WindowManagerProbe::Manages(w);
    Log::Info("window on the \"" + std::string(name) + "\" video driver" +
              (window->managed_ ? "" : ", without a window manager: fullscreen covers the display with the window"));
    // A refused switch is only logged; the caller still gets a usable window.
    if (options.fullscreen) window->SetFullscreen(true);
    return window;
}

// The window has to go before the subsystem it belongs to.
Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::SetFullscreen(bool fullscreen) {
    // Also protects windowed_: covering twice would save the display's size as the windowed one.
    if (fullscreen == fullscreen_) return true;
    if (!managed_) return CoverDisplay(fullscreen);
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot switch fullscreen ") + (fullscreen ? "on" : "off") + " (" + SDL_GetError() + ")");
        return false;
    }
    fullscreen_ = fullscreen;
    return true;
}

bool Window::CoverDisplay(bool cover) {
    if (cover) {
        SDL_Rect display;
        // SDL gives a negative index on failure; the first display is used then.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) {
            Log::Warning(std::string("cannot switch fullscreen on (") + SDL_GetError() + ")");
            return false;
        }
        // Saved before anything is changed, since uncovering restores exactly these values.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = cover;
    return true;
}

bool Window::HandleEvent(const SDL_Event& event) {
    // Key repeats are ignored, or holding F11 would flip the mode back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    const bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
    if (key.sym != SDLK_F11 && !altEnter) return false;
    // The key counts as handled even when the switch fails.
    SetFullscreen(!fullscreen_);
    return true;
}

ScreenSize Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

}  // namespace host
