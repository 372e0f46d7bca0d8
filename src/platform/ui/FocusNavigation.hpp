#pragma once
// The engine system that gives each frame's keys to the menu on top (see FocusNavigator): the
// navigator that became active last among those still active in the current scene. Add it
// after PointerEvents, so a tap and a key in one frame act in that order, and before anything
// reads the back key in its per-frame hook.
#include "platform/engine/Engine.hpp"

namespace host {

class FocusNavigator;
class Scene;

class FocusNavigation : public EngineSystem {
public:
    void BeginFrame(Engine& engine) override;

    /// The navigator that takes the keys in `scene` now, or null.
    static FocusNavigator* Top(Scene& scene);
    /// Called by navigators as they open and close.
    static void Opened(FocusNavigator& navigator);
    static void Closed(FocusNavigator& navigator);
};

}  // namespace host
