#pragma once
// How Engine::Service<T>() and Component::Service<T>() make and end the services an engine owns,
// without the component header needing the engine's.
#include "platform/scene/ComponentTypeId.hpp"

#include <type_traits>

namespace host {

class Engine;

namespace service_detail {

using Make = void* (*)(Engine&);
using Destroy = void (*)(void*);

template <class T>
void* MakeOne(Engine& engine) {
    if constexpr (std::is_constructible_v<T, Engine&>) return new T(engine);
    else return new T();
}
template <class T>
void DestroyOne(void* service) { delete static_cast<T*>(service); }

/// The engine's service of that type, made (and owned by the engine) when it has none.
void* Resolve(Engine& engine, ComponentTypeId type, Make make, Destroy destroy);

template <class T>
T& Resolve(Engine& engine) {
    return *static_cast<T*>(Resolve(engine, ComponentTypeIdOf<T>(), &MakeOne<T>, &DestroyOne<T>));
}

}  // namespace service_detail
}  // namespace host
