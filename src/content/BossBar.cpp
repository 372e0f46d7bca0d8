#include "content/BossBar.hpp"

#include "content/UiParts.hpp"
#include "hud/BossHealthBar.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

using namespace content::ui;

namespace {

constexpr int kPartSlots = 6;  // Shamash's plates, the most parts of any boss

}  // namespace

void BuildBossBar(host::Scene& scene, host::Entity& canvas) {
    host::Entity& holder = Filling(scene, "Boss_Bar", canvas);
    // The frame 1000 x 64 (groove x 14-986, y 14-50, docs/art.md), 28 units above the bottom edge.
    host::Entity& panel = Element(scene, "Panel_BossBar", holder, {0.5f, 0}, {0.5f, 0}, {0, 28}, {1000, 156});
    host::Entity& name = Element(scene, "Text_BossName", panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 60});
    Label(name, "", 46, false).color = {1, 0.945f, 0.77f, 1};  // cream, the enemy's light
    host::Entity& frame = Element(scene, "Frame", panel, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, 64});
    Picture(frame, "ui_boss_bar_frame");
    host::Entity& trail = Element(scene, "Trail", frame, {0, 0}, {0, 0}, {14, 14}, {972, 36});
    Picture(trail, "").color = {1, 0.945f, 0.77f, 0.85f};  // a solid band: what the last hits took
    host::Entity& fill = Element(scene, "Fill", frame, {0, 0}, {0, 0}, {14, 14}, {972, 36});
    Picture(fill, "ui_boss_bar_fill");
    // The parts' small bars between the name and the frame, over the groove's width; the bar
    // lays out as many as the boss has parts.
    host::Entity& parts = Element(scene, "Parts", panel, {0, 0}, {0, 0}, {14, 70}, {972, 18});
    std::vector<host::EntityRef> slots;
    for (int i = 0; i < kPartSlots; ++i) {
        host::Entity& slot = Element(scene, "Part_" + std::to_string(i + 1), parts, {0, 0}, {0, 0}, {0, 0}, {100, 18});
        Picture(slot, "").color = {0.16f, 0.04f, 0.07f, 0.9f};  // the empty groove: the part is down
        Picture(Filling(scene, "Fill", slot), "").color = {1, 0.55f, 0.3f, 1};  // amber, the enemy's light
        slot.SetActive(false);
        slots.push_back(slot.ref());
    }
    panel.SetActive(false);

    auto& bar = holder.Add<BossHealthBar>();
    bar.partSlots = std::move(slots);
    bar.panel = panel.ref();
    bar.fill = fill.ref();
    bar.trail = trail.ref();
    bar.nameText = name.ref();
}
