/*
 * Draws one index and activates the entity behind it, with a warning when the list is empty.
 */
#include "presentation/BackgroundPicker.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void BackgroundPicker::OnFirstFrame() {
    if (backgrounds.empty()) {
        host::Log::Warning("\"" + entity().name + "\" has no backgrounds to choose from");
        return;
    }
    host::Random& random = scene().System<host::RenderWorld>().visualRandom();
    // The indexing relies on Range excluding its upper bound: three backdrops give 0 to 2.
    const int i = random.Range(0, static_cast<int>(backgrounds.size()));
    if (host::Entity* chosen = backgrounds[static_cast<std::size_t>(i)].Get()) chosen->SetActive(true);
}
