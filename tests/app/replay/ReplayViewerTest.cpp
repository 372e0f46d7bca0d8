// The window's viewer of a replay: its keys pause, change the speed within 0.5x to 4x, skip
// (running the game's ticks undrawn until the boss comes) and stop, and never reach the game.
#include "app/replay/ReplayViewer.hpp"
#include "core/LevelEvents.hpp"
#include "localisation/Localisation.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/render/NullRenderBackend.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A window whose frames last 1/60 s and whose keys are a script.
class ScriptedWindow : public Backends {
public:
    explicit ScriptedWindow(host::ScriptedInput& keys) : keys_(keys) {}
    host::RenderBackend& render() override { return render_; }
    host::AudioBackend& audio() override { return audio_; }
    void AddInput(host::InputSystem& input) override { input.AddBackend(&keys_); }
    float NextFrameDelta(bool) override { return 1.0f / 60; }
    bool headless() const override { return false; }

private:
    host::ScriptedInput& keys_;
    host::NullRenderBackend render_;
    host::NullAudioBackend audio_;
};

TEST(ReplayViewer, ItsKeysPauseChangeTheSpeedSkipToTheBossAndStop) {
    host::Engine game;
    host::InputSystem gameInput(game);
    host::ScriptedInput keys;
    ReplayViewer viewer(std::make_unique<ScriptedWindow>(keys), game);
    const float frame = 1.0f / 60;
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame);

    keys.Push(host::InputEvent::Confirm());
    EXPECT_EQ(viewer.NextFrameDelta(true), 0) << "paused";
    EXPECT_EQ(viewer.NextFrameDelta(true), 0) << "still paused";
    EXPECT_FALSE(gameInput.input().confirmPressed()) << "the viewer's keys never reach the game";
    keys.Push(host::InputEvent::Confirm());
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame) << "going on";

    const struct {
        int step;
        float speed;
    } steps[] = {{1, 2}, {1, 4}, {1, 4}, {-1, 2}, {-1, 1}, {-1, 0.5f}, {-1, 0.5f}, {1, 1}};
    for (const auto& s : steps) {
        keys.Push(host::InputEvent::Adjust(s.step));
        EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame * s.speed) << "step " << s.step;
        EXPECT_FLOAT_EQ(viewer.speed(), s.speed);
    }
    keys.Push(host::InputEvent::Navigate({0, 1}));
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame * 2) << "Up doubles too";

    // Right skips: each frame runs ten seconds of ticks undrawn, until the boss comes.
    keys.Push(host::InputEvent::Navigate({1, 0}));
    const std::int64_t before = game.clock().frameCount;
    EXPECT_EQ(viewer.NextFrameDelta(true), 0);
    EXPECT_EQ(game.clock().frameCount - before, ReplayViewer::kSkipTicksPerFrame);
    game.Service<LevelEvents>().OnStateUpdate.Raise(LevelStates::boss);
    const std::int64_t atBoss = game.clock().frameCount;
    EXPECT_EQ(viewer.NextFrameDelta(true), 0);
    EXPECT_EQ(game.clock().frameCount, atBoss) << "the skip ends where the boss comes";
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame * 2);

    keys.Push(host::InputEvent::Back());
    viewer.NextFrameDelta(true);
    EXPECT_TRUE(game.quitRequested());
}

TEST(ReplayViewer, ATapPausesAHeldPressLeavesAndTheCaptionSaysSo) {
    host::Engine game;
    host::ScriptedInput keys;
    ReplayViewer viewer(std::make_unique<ScriptedWindow>(keys), game);
    const float frame = 1.0f / 60;
    viewer.NextFrameDelta(true);
    EXPECT_EQ(viewer.caption(), Localisation::GetString("Replay_Watching")) << "the controls, at the start";

    // A tap (down, then up within the hold) pauses, and the caption tells how to go on or leave.
    keys.Push(host::InputEvent::PointerDown({400, 300}));
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame) << "a press alone is no tap yet";
    keys.Push(host::InputEvent::PointerUp({400, 300}));
    EXPECT_EQ(viewer.NextFrameDelta(true), 0);
    EXPECT_TRUE(viewer.paused());
    EXPECT_EQ(viewer.caption(), Localisation::GetString("Replay_Paused"));
    keys.Push(host::InputEvent::PointerDown({400, 300}));
    viewer.NextFrameDelta(true);
    keys.Push(host::InputEvent::PointerUp({400, 300}));
    EXPECT_FLOAT_EQ(viewer.NextFrameDelta(true), frame) << "a second tap goes on";
    EXPECT_FALSE(viewer.paused());

    // The caption goes once the playback has shown it long enough.
    for (int i = 0; i < static_cast<int>(ReplayViewer::kCaptionSeconds / frame) + 1; ++i) viewer.NextFrameDelta(true);
    EXPECT_EQ(viewer.caption(), "");

    // A press held just short of the hold is still a tap; held to the hold, it leaves.
    const int hold = static_cast<int>(ReplayViewer::kHoldToLeave / frame);
    keys.Push(host::InputEvent::PointerDown({400, 300}));
    for (int i = 0; i < hold - 2; ++i) viewer.NextFrameDelta(true);
    keys.Push(host::InputEvent::PointerUp({400, 300}));
    viewer.NextFrameDelta(true);
    EXPECT_TRUE(viewer.paused());
    EXPECT_FALSE(game.quitRequested());
    keys.Push(host::InputEvent::PointerDown({400, 300}));
    for (int i = 0; i < hold + 1 && !game.quitRequested(); ++i) viewer.NextFrameDelta(true);
    EXPECT_TRUE(game.quitRequested()) << "a press held " << ReplayViewer::kHoldToLeave << " s leaves";
}

}  // namespace
