/*
 * Builds a toast as two nested entities: a holder that carries the Toast and AchievementToast
 * components, and a plate under it with the picture and the text, which can be hidden on its own.
 * AchievementToast is given the same Toast.
 */
#include "content/Toasts.hpp"

#include "content/UiParts.hpp"
#include "hud/AchievementToast.hpp"
#include "hud/Toast.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"

using namespace content::ui;

Toast& BuildToast(host::Scene& scene, host::Entity& canvas, host::Vec2 anchor, host::Vec2 at, float width) {
    // The holder stays active, so its toast keeps time while the plate comes and goes.
    host::Entity& holder = Element(scene, "Toast", canvas, anchor, kCentre, at, {width, 110});
    host::Entity& plate = Element(scene, "Panel_Toast", holder, kCentre, kCentre, {0, 0}, {width, 110});
    Picture(plate, "ui_notice_banner");
    // The text box is 120 units narrower than the plate, which leaves 60 free at each end: a 900
    // wide plate gets a 780 wide box.
    host::Text& text = Label(Element(scene, "Text_Toast", plate, kCentre, kCentre, {0, 0}, {width - 120, 70}), "", 36, false);
    auto& toast = holder.Add<Toast>();
    toast.panel = plate.ref();
    toast.text = &text;
    toast.showFor = 4;
    holder.Add<AchievementToast>().toast = &toast;
    return toast;
}
