// The window on a bare X server (Xvfb without a window manager), where nobody acts on SDL's
// fullscreen requests.
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/window/Window.hpp"
#include "support/XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Geometry = testing_support::XvfbDisplay::Geometry;

SDL_Event F11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    return e;
}

TEST(Window, WithoutAWindowManagerFullscreenCoversTheDisplayAndF11TogglesIt) {
    // SDL picks its video driver when video starts, so with video already running the environment
    // variable set below would have no effect.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "another test left SDL's video running";
    testing_support::XvfbDisplay display(1600, 900);
    ASSERT_TRUE(display.running()) << display.error();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string oldDriver = driver ? driver : "";
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        // As the game opens it: a window, its renderer, then fullscreen.
        std::string whyNot;
        std::unique_ptr<host::Window> window = host::Window::Open({}, whyNot);
        ASSERT_TRUE(window) << whyNot;
        std::unique_ptr<host::SdlRenderBackend> render = host::SdlRenderBackend::ForWindow(window->handle());
        ASSERT_TRUE(render);
        EXPECT_TRUE(window->SetFullscreen(true));

        // The windowed rectangle is centred on the display: (1600 - 1280) / 2 = 160 and (900 -
        // 720) / 2 = 90.
        const Geometry full{0, 0, 1600, 900}, windowed{160, 90, 1280, 720};
        for (const auto& [step, expected] : {std::pair{"started fullscreen", full}, std::pair{"F11: windowed", windowed},
                                             std::pair{"F11: fullscreen", full}, std::pair{"F11: windowed", windowed}}) {
            SCOPED_TRACE(step);
            // Only the steps named after the key send it; the first one checks the state that
            // SetFullscreen left. Three presses then go to windowed, back to fullscreen and to
            // windowed again, so returning to the old place and size is checked twice.
            if (step[0] == 'F') {
                EXPECT_TRUE(window->HandleEvent(F11()));
            }
            EXPECT_EQ(testing_support::XvfbDisplay::GeometryOf(window->handle()), expected);
            EXPECT_EQ(window->fullscreen(), expected == full);
            // The frame is drawn at the size the window really has.
            render->RefreshScreenSize();
            EXPECT_EQ(render->screenSize(), (host::ScreenSize{expected.width, expected.height}));
            EXPECT_EQ(window->pixelSize(), (host::ScreenSize{expected.width, expected.height}));
        }
        // The renderer was made for this window, so it is released while the window still exists.
        render.reset();
    }
    if (oldDriver.empty()) {
        ::unsetenv("SDL_VIDEODRIVER");
    } else {
        ::setenv("SDL_VIDEODRIVER", oldDriver.c_str(), 1);
    }
}

}  // namespace
