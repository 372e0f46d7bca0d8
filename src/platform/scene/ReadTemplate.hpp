#pragma once
// Reads a value a template sets on one of its components, without bringing a copy to life: the
// template is built inactive (no hook runs, nothing subscribes or is drawn), renamed
// "(read) NAME", read, and marked for destruction at the end of the frame. For scene data that is needed before any copy
// exists, such as the difficulty from which a ship or a boss may be chosen.
//
//   std::optional<float> unlock = host::ReadTemplate<Boss>(scene, "Gate", [](const Boss& b) { return b.unlockDifficulty; });
//
// Empty when there is no such template (logged by the scene) or its root has no T.
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace host {

template <class T, class Read>
auto ReadTemplate(Scene& scene, std::string_view templateName, Read read)
    -> std::optional<decltype(read(std::declval<const T&>()))> {
    Entity* copy = scene.InstantiateAsBuilt(templateName, false);
    if (!copy) return std::nullopt;
    copy->name = "(read) " + copy->name;  // never mistaken for a real copy until it is gone
    std::optional<decltype(read(std::declval<const T&>()))> value;
    if (const T* component = copy->Get<T>()) value = read(*component);
    scene.Destroy(*copy);
    return value;
}

}  // namespace host
