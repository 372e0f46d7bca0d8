#pragma once
// The menu scene in parts: the hangar's world and the menu's interface.
namespace host {
class Scene;
}

/// The camera, space, the hangar's layers and life, and the ship.
void BuildHangar(host::Scene& scene);
/// The menu's canvas: the home panel and the section panels.
void BuildMenuInterface(host::Scene& scene);
