#include "platform/window/WindowManagerProbe.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace host {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The window named by `owner`'s _NET_SUPPORTING_WM_CHECK property, or None.
::Window CheckWindow(Display* display, ::Window owner, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = None;
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool X11HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    // The root names the manager's own window, which names itself; a stale property left by a
    // manager that has gone names a window that is gone (an X error, ignored here, instead of
    // Xlib's default of ending the process) or that no longer does.
    XSync(display, False);
    auto* previous = XSetErrorHandler(IgnoreError);
    const ::Window manager = CheckWindow(display, DefaultRootWindow(display), check);
    const bool alive = manager != None && CheckWindow(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}
#endif

}  // namespace

bool WindowManagerProbe::Manages(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return X11HasWindowManager(info.info.x11.display);
#endif
    return true;
}

}  // namespace host
