#pragma once
// The Gate's template ("Gate", of the boss kind): the body with its core, shield, two reactors,
// nine turrets and four damage spots. Built from the parts in this folder.
#include <string_view>

namespace host {
class Engine;
class Entity;
}  // namespace host
class Gate;

namespace content {
inline constexpr std::string_view kGate = "Gate";
}  // namespace content

void RegisterGate(host::Engine& engine);

namespace gate_parts {
/// The nine turrets, each an emitter on its pattern document, set on `gate`.
void BuildTurrets(host::Entity& root, Gate& gate);
/// The core, its outline, the shield and the two reactors, set on `gate`.
void BuildCoreAndReactors(host::Entity& root, Gate& gate);
}  // namespace gate_parts
