#pragma once
// An engine with one empty scene ("Test"), driven frame by frame at a fixed delta.
#include "platform/engine/Engine.hpp"
#include "support/HubHandlersCheck.hpp"

#include <gtest/gtest.h>

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineFixture() {
        engine.RegisterScene("Test", [](host::Scene&) {});
        engine.LoadScene("Test");
    }
    /// Runs after the derived fixture's destructor (its taps are gone) and before the engine ends.
    ~EngineFixture() override {
        if (engine.scene()) engine.scene()->Unload();
        const std::string left = TakeHandlersLeft(engine);
        if (!left.empty()) ADD_FAILURE() << "the test left handlers on: " << left;
    }
    /// Unloads while the derived fixture's members are still alive (hooks may touch them).
    void TearDown() override {
        if (engine.scene()) engine.scene()->Unload();
    }
    host::Scene& scene() { return *engine.scene(); }
    /// Runs `n` frames of `dt` real seconds.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    /// Runs frames until `seconds` of game time have passed (at least one frame).
    void RunFor(double seconds, float dt = kFrame) {
        const double end = engine.clock().time + seconds;
        do engine.Frame(dt);
        while (engine.clock().time < end - 1e-9);
    }

    host::Engine engine;
};

}  // namespace testing_support
