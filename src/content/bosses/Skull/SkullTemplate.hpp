#pragma once
// The Skull's template ("Skull", of the boss kind): the skull with its animated mouth, three
// cannons (eyes, head, jaw), four cracks as damage spots and its phase table. Built from the
// parts in this folder.
#include "bosses/Skull.hpp"

#include <span>
#include <string_view>

namespace host {
class Entity;
class Engine;
}  // namespace host

namespace content {
inline constexpr std::string_view kSkull = "Skull";
}  // namespace content

void RegisterSkull(host::Engine& engine);

namespace skull_parts {
/// The phase table the template gives its Skull (the tests play it too).
std::span<const Skull::Phase> Phases();
/// The eye, head and jaw cannons on the skull's mounts, set on `skull`.
void BuildCannons(host::Entity& root, Skull& skull);
/// The animation controller of the mouth: shut, opening on "OpenMouth", open, closing on
/// "CloseMouth"; its frames are the skull's sprite.
void BuildMouth(host::Entity& root);
}  // namespace skull_parts
