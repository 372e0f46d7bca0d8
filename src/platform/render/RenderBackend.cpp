/*
 * Looks the back end up on each call, so one provided later takes over from the fallback size.
 */
#include "platform/render/RenderBackend.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

#include <atomic>

namespace host {

ScreenSize RenderBackend::ScreenSizeOf(const Engine& engine) {
    if (const RenderBackend* backend = engine.Find<RenderBackend>()) return backend->screenSize();
    static std::atomic<bool> warned = false;
    // The exchange returns the old value, so one caller logs even when threads race here.
    if (!warned.exchange(true)) {
        Log::Warning("no render back end provided; assuming a 1280x720 screen");
    }
    return {1280, 720};
}

}  // namespace host
