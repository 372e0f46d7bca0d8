#pragma once
// Pointer clicks: components that react to a tap on their entity implement
// PointerClickHandler (Button does). SendPointerClick runs every such handler on one entity as
// if the player had tapped it; the back key and focus loss use it to press on-screen buttons.
namespace host {

class Entity;

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

/// Calls OnPointerClick on each active, enabled component of `entity` that handles clicks, in
/// component order; false (and nothing happens) when it has none.
bool SendPointerClick(Entity& entity);
/// True when `entity` has an active, enabled click handler.
bool HasPointerClickHandler(const Entity& entity);

}  // namespace host
