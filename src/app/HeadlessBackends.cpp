/*
 * Back ends for a run without a window: drawing and sound go to null implementations, and frame
 * lengths are computed from the simulated display instead of measured, so game time need not
 * follow real time.
 */
#include "app/Backends.hpp"

#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/NullRenderBackend.hpp"

namespace {

class HeadlessBackends : public Backends {
public:
    // The rate must be above zero, as it is the divisor: 60 gives frames of 1/60 s.
    HeadlessBackends(const host::Engine& engine, const SimulatedDisplay& display)
        : audio_(&engine.clock()),
          frame_(static_cast<float>(1.0 / display.rate)),
          jitter_(display.jitter),
          frames_(display.jitterSeed) {
        render_.recording = false;
        audio_.recording = false;
        render_.discardFrames = true;
    }
    host::RenderBackend& render() override { return render_; }
    host::AudioBackend& audio() override { return audio_; }
    // With jitter, a 1/60 s frame varies from about 4.2 to 29.2 ms; without it, no random number
    // is drawn.
    float NextFrameDelta(bool /*drew*/) override { return jitter_ ? frame_ * frames_.Range(0.25f, 1.75f) : frame_; }
    bool headless() const override { return true; }
    void SetScreenSize(host::ScreenSize size) override { render_.SetScreenSize(size); }

private:
    host::NullRenderBackend render_;
    host::NullAudioBackend audio_;
    float frame_;
    bool jitter_;
    host::Random frames_;  // frame lengths only: the game's own generator never sees them
};

}  // namespace

std::unique_ptr<Backends> MakeHeadlessBackends(const host::Engine& engine, const SimulatedDisplay& display) {
    return std::make_unique<HeadlessBackends>(engine, display);
}
