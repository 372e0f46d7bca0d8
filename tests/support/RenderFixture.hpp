#pragma once
// An engine with one empty scene, a null render back end (1280x720 unless resized), input, a
// seeded visual generator, tap dispatch and the draw pass, driven frame by frame.
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "support/EngineFixture.hpp"

namespace testing_support {

class RenderFixture : public EngineFixture {
protected:
    RenderFixture() {
        engine.Provide<host::RenderBackend>(&backend);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::VisualRandom>(&visualRandom);
        engine.AddSystem(&pointer);
        engine.AddSystem(&draw);
    }

    /// A camera tagged "MainCamera" at `position` with the given orthographic size.
    host::Camera& MainCamera(host::Vec3 position = {0, 0, -10}, float size = 5) {
        host::Entity& e = scene().CreateEntity("Main Camera");
        e.tag = "MainCamera";
        e.localPosition = position;
        auto& camera = e.Add<host::Camera>();
        camera.orthographicSize = size;
        return camera;
    }

    /// Presses the pointer at `down` in one frame and releases it at `up` in the next.
    void Tap(host::Vec2 down, host::Vec2 up) {
        input.NewFrame();
        input.PointerDown(down);
        Frames(1);
        input.NewFrame();
        input.PointerUp(up);
        Frames(1);
        input.NewFrame();
    }
    void Tap(host::Vec2 at) { Tap(at, at); }

    host::NullRenderBackend backend;
    host::Input input;
    host::VisualRandom visualRandom{1234};
    host::PointerEvents pointer;
    host::DrawPass draw{backend};
};

}  // namespace testing_support
