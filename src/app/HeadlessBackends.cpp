/*
 * Backs the engine with null render and audio back ends and a fixed frame step, so a run needs no
 * window or sound device.
 */
#include "app/Backends.hpp"

#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/NullRenderBackend.hpp"

namespace {

class HeadlessBackends : public Backends {
public:
    HeadlessBackends(const host::Engine& engine, float frameDelta) : audio_(&engine.clock()), frame_(frameDelta) {
        render_.recording = false;
        render_.discardFrames = true;
    }
    host::RenderBackend& render() override { return render_; }
    host::AudioBackend& audio() override { return audio_; }
    // The step stays the same however long a frame really takes: at 1/60, sixty calls make one
    // second.
    float NextFrameDelta() override { return frame_; }
    bool headless() const override { return true; }

private:
    host::NullRenderBackend render_;
    host::NullAudioBackend audio_;
    float frame_;
};

}  // namespace

std::unique_ptr<Backends> MakeHeadlessBackends(const host::Engine& engine, float frameDelta) {
    return std::make_unique<HeadlessBackends>(engine, frameDelta);
}
