#pragma once
// Owns the engine's Input and runs the input phase: at the start of each frame it clears the
// one-frame flags (Input::NewFrame) and lets the installed back ends feed the frame's events,
// in the order they were added.
//
// Constructing it provides the Input to the engine (engine.Find<Input>()) and adds it as an
// engine system; add it before the other systems so input is polled first. It must not outlive
// the engine.
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputBackend.hpp"

#include <vector>

namespace host {

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    Input& input() { return input_; }
    /// Installs a back end (not owned); adding one twice has no effect.
    void AddBackend(InputBackend* backend);
    void RemoveBackend(InputBackend* backend);

    void BeginFrame(Engine& engine) override;

private:
    Engine& engine_;
    Input input_;
    std::vector<InputBackend*> backends_;
};

}  // namespace host
