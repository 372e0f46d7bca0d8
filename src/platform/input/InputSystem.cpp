/*
 * Ties the Input's lifetime to the engine: registered on construction, withdrawn on destruction,
 * and refreshed from the back ends in between.
 */
#include "platform/input/InputSystem.hpp"

#include <algorithm>

namespace host {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    engine_.Provide<Input>(&input_);
    engine_.AddSystem(this);
}

InputSystem::~InputSystem() {
    engine_.RemoveSystem(this);
    // Withdraws the Input only while the engine still holds this one; an Input provided later by
    // someone else stays in place.
    if (engine_.Find<Input>() == &input_) engine_.Provide<Input>(nullptr);
}

void InputSystem::AddBackend(InputBackend* backend) {
    if (backend && std::find(backends_.begin(), backends_.end(), backend) == backends_.end())
        backends_.push_back(backend);
}

void InputSystem::RemoveBackend(InputBackend* backend) {
    backends_.erase(std::remove(backends_.begin(), backends_.end(), backend), backends_.end());
}

void InputSystem::BeginFrame(Engine& engine) {
    input_.NewFrame();
    // By index: a back end may install or remove another while it feeds.
    for (std::size_t i = 0; i < backends_.size(); ++i) backends_[i]->Feed(engine, input_);
}

}  // namespace host
