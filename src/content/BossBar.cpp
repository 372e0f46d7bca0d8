/*
 * Builds the boss's name and framed health bar as one panel, then gives the BossHealthBar on the
 * enclosing holder references to the panel, fill, trail and name.
 */
#include "content/BossBar.hpp"

#include "content/UiParts.hpp"
#include "hud/BossHealthBar.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

using namespace content::ui;

void BuildBossBar(host::Scene& scene, host::Entity& canvas) {
    host::Entity& holder = Filling(scene, "Boss_Bar", canvas);
    // The frame 1000 x 64 (groove x 14-986, y 14-50, docs/art.md), 28 units above the bottom edge.
    host::Entity& panel = Element(scene, "Panel_BossBar", holder, {0.5f, 0}, {0.5f, 0}, {0, 28}, {1000, 132});
    // The name hangs from the panel's top and the frame stands on its bottom: 132 - 60 - 64 leaves
    // 8 units between them.
    host::Entity& name = Element(scene, "Text_BossName", panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 60});
    Label(name, "", 46, false).color = {1, 0.945f, 0.77f, 1};  // cream, the enemy's light
    host::Entity& frame = Element(scene, "Frame", panel, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, 64});
    Picture(frame, "ui_boss_bar_frame");
    // Trail and fill share one rectangle, exactly the groove: 14 + 972 = 986 across and 14 + 36 =
    // 50 up.
    host::Entity& trail = Element(scene, "Trail", frame, {0, 0}, {0, 0}, {14, 14}, {972, 36});
    Picture(trail, "").color = {1, 0.945f, 0.77f, 0.85f};  // a solid band: what the last hits took
    host::Entity& fill = Element(scene, "Fill", frame, {0, 0}, {0, 0}, {14, 14}, {972, 36});
    Picture(fill, "ui_boss_bar_fill");
    // Hides name and bar together; the holder stays active, as it carries the component.
    panel.SetActive(false);

    auto& bar = holder.Add<BossHealthBar>();
    bar.panel = panel.ref();
    bar.fill = fill.ref();
    bar.trail = trail.ref();
    bar.nameText = name.ref();
}
