#pragma once
// Adds an engine system for the life of this object: the system's BeginFrame and EndFrame run
// every frame until it goes out of scope. Declared in the order the systems should run, the
// binders also take them off in the reverse order, without a hand-kept list of removals.
#include "platform/engine/Engine.hpp"

namespace host {

class ScopedSystem {
public:
    ScopedSystem(Engine& engine, EngineSystem& system) : engine_(engine), system_(system) { engine_.AddSystem(&system_); }
    ~ScopedSystem() { engine_.RemoveSystem(&system_); }
    ScopedSystem(const ScopedSystem&) = delete;
    ScopedSystem& operator=(const ScopedSystem&) = delete;

private:
    Engine& engine_;
    EngineSystem& system_;
};

}  // namespace host
