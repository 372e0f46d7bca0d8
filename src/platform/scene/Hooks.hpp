#pragma once
// Which hooks a component class overrides, found at compile time so the scene walks only the
// components that have something to do in each phase.
#include <cstdint>
#include <type_traits>

namespace host {

class Component;
class Collider;

enum HookBit : std::uint32_t {
    kHookCreate = 1u << 0,
    kHookActivate = 1u << 1,
    kHookFirstFrame = 1u << 2,
    kHookFrame = 1u << 3,
    kHookPhysicsStep = 1u << 4,
    kHookDeactivate = 1u << 5,
    kHookTriggerBegin = 1u << 6,
    kHookTriggerStay = 1u << 7,
    kHookTriggerEnd = 1u << 8,
    kHookBecameVisible = 1u << 9,
    kHookBecameInvisible = 1u << 10,
    kHookFocusChanged = 1u << 11,
    kHookDestroy = 1u << 12,
};

/// The hooks that T (or a base between T and Component) overrides. Hooks must be public.
template <class T>
constexpr std::uint32_t HookMaskOf() {
    using Plain = void (Component::*)();
    using Contact = void (Component::*)(Collider&);
    using Focus = void (Component::*)(bool);
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnCreate), Plain>) m |= kHookCreate;
    if constexpr (!std::is_same_v<decltype(&T::OnActivate), Plain>) m |= kHookActivate;
    if constexpr (!std::is_same_v<decltype(&T::OnFirstFrame), Plain>) m |= kHookFirstFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), Plain>) m |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), Plain>) m |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnDeactivate), Plain>) m |= kHookDeactivate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerBegin), Contact>) m |= kHookTriggerBegin;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), Contact>) m |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnd), Contact>) m |= kHookTriggerEnd;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), Plain>) m |= kHookBecameVisible;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameInvisible), Plain>) m |= kHookBecameInvisible;
    if constexpr (!std::is_same_v<decltype(&T::OnFocusChanged), Focus>) m |= kHookFocusChanged;
    if constexpr (!std::is_same_v<decltype(&T::OnDestroy), Plain>) m |= kHookDestroy;
    return m;
}

}  // namespace host
