#pragma once
// A small number for each component class, handed out on first use (0, 1, 2 ... in the order
// classes are first asked about). Entities key their component lookups on it, so that finding
// a component by its class is an integer comparison rather than a walk of dynamic_casts.
#include <cstdint>

namespace host {

namespace detail {
std::uint32_t NextComponentTypeId();
}  // namespace detail

template <class T>
std::uint32_t ComponentTypeId() {
    static const std::uint32_t id = detail::NextComponentTypeId();
    return id;
}

}  // namespace host
