#pragma once
// Provides a back end of type T to the engine for the life of this object (engine.Find<T>()
// finds it), and takes it back when it goes out of scope, so no component can reach a back end
// that has gone. A null service is provided as "none".
#include "platform/engine/Engine.hpp"

namespace host {

template <class T>
class ScopedService {
public:
    ScopedService(Engine& engine, T* service) : engine_(engine) { engine_.Provide<T>(service); }
    ~ScopedService() { engine_.Provide<T>(nullptr); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Engine& engine_;
};

}  // namespace host
