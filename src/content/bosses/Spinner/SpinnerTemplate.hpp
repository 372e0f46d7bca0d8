#pragma once
// The Spinner's template ("Spinner", of the boss kind): a hub inside a spinning blade ring, a
// cannon at its top and one at its bottom, four damage spots and its phase table. Built from the
// parts in this folder.
#include "bosses/Spinner.hpp"

#include <span>
#include <string_view>

namespace host {
class Engine;
class Entity;
}  // namespace host

namespace content {
inline constexpr std::string_view kSpinner = "Spinner";
}  // namespace content

void RegisterSpinner(host::Engine& engine);

namespace spinner_parts {
/// The phase table the template gives its Spinner (the tests play it too).
std::span<const Spinner::Phase> Phases();
/// The upper and the lower cannon with their art, set on `spinner`.
void BuildCannons(host::Entity& root, Spinner& spinner);
}  // namespace spinner_parts
