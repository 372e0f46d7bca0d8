#pragma once
// Walks a menu with keys and gamepads. Put it on the entity of a menu (a panel or window that
// is shown and hidden); the interactable buttons among its active descendants take the focus:
//
//   auto& nav = panel.Add<host::FocusNavigator>();
//   nav.first = resume.entity().ref();  // focused whenever the menu opens (optional; else the
//                                       // top-left button)
//   nav.back = resume.entity().ref();   // clicked by the back key while it is open (optional)
//
// and add the FocusNavigation engine system once, after PointerEvents (the game and
// InterfaceFixture do). Each frame the navigator that opened last among the active ones takes
// the keys: a menu step (arrows, WASD, d-pad, stick; Input::navigation) moves the focus to the
// nearest button that way (Nearest), confirm (Enter, Space, A) clicks the focused button
// through the ordinary click path (SendPointerClick, as a tap would), and the back key clicks
// `back` and is taken from the rest of the frame (Input::ConsumeBack), so what would pause on
// it (UIPauseButton) does not see it. Without `back` the back key goes on as usual.
//
// The focus ring (ringColor, ringWidth canvas units, ringMargin outside the button) is drawn
// over the navigator's canvas while the player uses keys (Input::keysInUse); the first step
// after a pointer press only shows the ring where the focus is. Touch players never see it.
#include "platform/math/Vec.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/ScreenOverlay.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <span>
#include <vector>

namespace host {

class Button;
class Input;

class FocusNavigator : public Component, public ScreenOverlay {
public:
    /// The button focused whenever the menu opens; none: the top-left one.
    EntityRef first;
    /// The button the back key clicks while this menu takes the keys; none: the back key is left alone.
    EntityRef back;
    /// #9ff8ff, the interface's accent.
    Color ringColor{0.62f, 0.97f, 1.0f, 1.0f};
    /// Canvas units.
    float ringWidth = 6, ringMargin = 8;

    void OnActivate() override;
    void OnDeactivate() override;

    /// The entity of the focused button; null when the menu has no button that can take it.
    Entity* focused();
    /// Focuses the button on `button` when it is one of the menu's; false otherwise.
    bool Focus(Entity& button);
    /// True while the ring is drawn.
    bool ringShown() const { return ringShown_; }

    /// One frame of keys, when this is the navigator that takes them (FocusNavigation calls it).
    void Handle(Input& input);

    /// Of `candidates`, the index of the one a step in `direction` (a unit vector) from `from`
    /// reaches, or -1 when none lies that way. A candidate lies that way when its centre is
    /// further along `direction` than `from`'s; of those, one in the lane of `from` (their
    /// extents across the step overlap) wins by the distance along it, and the others count
    /// their distance across twice, so the focus keeps to rows and columns.
    static int Nearest(const Rect& from, Vec2 direction, std::span<const Rect> candidates);

    int overlayOrder() const override { return order_; }
    void DrawOverlay(DrawContext& context) override;

private:
    /// The menu's buttons that can take the focus, in hierarchy order.
    std::vector<Entity*> Buttons();
    static bool Takes(const Entity& e);
    void Move(Vec2 direction);

    EntityRef focused_;
    bool ringShown_ = false;
    int order_ = 0;
};

}  // namespace host
