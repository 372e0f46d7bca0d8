#pragma once
// Floating damage numbers on a pop-up layer of the interface. On EventManager's on-screen damage
// it makes a copy of `_popUp_Damage` under its own element, at the point of the layer over the
// damage's world position, with the text "-" and the damage ("-2", "-0.5"). The copy ends itself
// (PopUpBehavior) when its animation is over.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

#include <string>

namespace host {
class RectTransform;
}

class PopUpsControl : public host::Component {
public:
    /// Template of one pop-up: a rectangle with a text widget (set in the scene).
    std::string _popUp_Damage;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// Handler of EventManager.OnDamageAppliedOnScreenEvent: shows one damage number.
    void SpawnDamagePopUp(float argDmg, host::Vec3 rekt);
    /// The point of this layer over a world position, from the layer's centre (canvas units).
    host::Vec3 WorldToGuiPoint(host::Vec3 position);

private:
    host::RectTransform* rectTransform = nullptr;
};
