#pragma once
// Shamash's template ("Shamash", of the boss kind): a sun whose body hides behind six armour
// plates, with a core cannon at its heart, a barrel cannon through the gap in the plates, four
// damage spots and a corona that changes with each phase. Built from the parts in this folder.
#include "bosses/Shamash.hpp"

#include <span>
#include <string_view>

namespace host {
class Engine;
class Entity;
}  // namespace host

namespace content {
inline constexpr std::string_view kShamash = "Shamash";
/// A plate breaking away from Shamash, pooled: the level keeps kShamashDebrisPool copies.
inline constexpr std::string_view kShamashDebris = "Shamash Plate Debris";
inline constexpr int kShamashDebrisPool = 6;
}  // namespace content

void RegisterShamash(host::Engine& engine);

namespace shamash_parts {
/// The phase table the template gives its Shamash (the tests play it too).
std::span<const Shamash::Phase> Phases();
/// The core cannon and the barrel cannon (with the barrel's art), set on `shamash`.
void BuildCannons(host::Entity& root, Shamash& shamash);
/// The six armour plates round the body, each with its Health, listed on `shamash`.
void BuildArmour(host::Entity& root, Shamash& shamash);
/// The piece a destroyed plate throws off (the template kShamashDebris).
void BuildDebris(host::Entity& root);
}  // namespace shamash_parts
