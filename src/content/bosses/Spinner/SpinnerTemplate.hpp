#pragma once
// The Spinner's template ("Spinner", of the boss kind): a hub inside a spinning blade ring, a
// cannon at its top and one at its bottom on the Spinner documents, and four damage spots.
// Built from the parts in this folder.
#include <string_view>

namespace host {
class Engine;
class Entity;
}  // namespace host
class Spinner;

namespace content {
inline constexpr std::string_view kSpinner = "Spinner";
}  // namespace content

void RegisterSpinner(host::Engine& engine);

namespace spinner_parts {
/// The upper and the lower cannon with their art, set on `spinner`, and its four documents.
void BuildCannons(host::Entity& root, Spinner& spinner);
}  // namespace spinner_parts
