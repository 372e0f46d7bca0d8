#include "platform/engine/FrameDriver.hpp"

#include "platform/log/Log.hpp"

#include <emscripten.h>

namespace host {
namespace {

void OneFrame(void* arg) {
    if (static_cast<FrameLoop*>(arg)->RunOneFrame()) return;
    emscripten_cancel_main_loop();
    Log::Info("the game is over: the page stops drawing");
    // The page offers to start again (the player quit from the menu, say).
    EM_ASM({ if (Module.onGameOver) Module.onGameOver(); });
}

}  // namespace

void DriveFrames(FrameLoop& loop) {
    // 0 frames a second: the browser's animation frame paces the loop (the display's rate, and
    // none at all while the tab is hidden). The last argument leaves through the browser's event
    // loop without unwinding the caller's stack, so `loop` and all it refers to stay alive.
    emscripten_set_main_loop_arg(OneFrame, &loop, 0, 1);
}

}  // namespace host
