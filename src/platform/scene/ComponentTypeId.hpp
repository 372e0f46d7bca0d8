#pragma once
// A key for each component class: the address of a byte of its own, known when the program is
// linked. Entities key their component lookups on it, so that finding a component by its class
// compares a pointer with a constant, with no walk of dynamic_casts and no first-use guard.
namespace host {

namespace detail {
template <class T>
struct ComponentTypeKey {
    static constexpr char key = 0;
};
}  // namespace detail

using ComponentTypeId = const void*;

template <class T>
constexpr ComponentTypeId ComponentTypeIdOf() {
    return &detail::ComponentTypeKey<T>::key;
}

}  // namespace host
