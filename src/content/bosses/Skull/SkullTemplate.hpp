#pragma once
// The Skull's template ("Skull", of the boss kind): the skull with its animated mouth, three
// cannons (eyes, head, jaw) and four cracks as damage spots. Built from the parts in this folder.
#include <string_view>

namespace host {
class Entity;
class Engine;
}  // namespace host
class Skull;

namespace content {
inline constexpr std::string_view kSkull = "Skull";
}  // namespace content

void RegisterSkull(host::Engine& engine);

namespace skull_parts {
/// The eye, head and jaw cannons on the skull's mounts, set on `skull` with their documents.
void BuildCannons(host::Entity& root, Skull& skull);
/// The animation controller of the mouth: shut, opening on "OpenMouth", open, closing on
/// "CloseMouth"; its frames are the skull's sprite.
void BuildMouth(host::Entity& root);
}  // namespace skull_parts
