#pragma once
// The Gate's template ("Gate", of the boss kind): the body with its core, shield, two reactors,
// nine turrets, four damage spots and its phase table. Built from the parts in this folder.
#include "bosses/Gate.hpp"

#include <span>
#include <string_view>

namespace host {
class Engine;
class Entity;
}  // namespace host

namespace content {
inline constexpr std::string_view kGate = "Gate";
}  // namespace content

void RegisterGate(host::Engine& engine);

namespace gate_parts {
/// The phase table the template gives its Gate (the tests play it too).
std::span<const Gate::Phase> Phases();
/// The top and bottom turrets (each with its aimed emitter), the core's and the body's, set on
/// `gate`; those of the phases get their documents from the phase table when they fire.
void BuildTurrets(host::Entity& root, Gate& gate);
/// The core, its outline, the shield and the two reactors, set on `gate`.
void BuildCoreAndReactors(host::Entity& root, Gate& gate);
}  // namespace gate_parts
