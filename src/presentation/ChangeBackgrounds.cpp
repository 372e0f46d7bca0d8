/*
 * Looks the target up afresh on each call and writes the next picture to its sprite renderer or,
 * failing that, to its image widget.
 */
#include "presentation/ChangeBackgrounds.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Image.hpp"

ChangeBackgrounds::ChangeBackgrounds() { Expose("Change", &ChangeBackgrounds::Change); }

void ChangeBackgrounds::Change() {
    host::Entity* target = background.Get();
    host::SpriteRenderer* sprite = target ? target->Get<host::SpriteRenderer>() : nullptr;
    host::Image* image = target && !sprite ? target->Get<host::Image>() : nullptr;
    if (images.empty() || (!sprite && !image)) {
        // The flag is never reset, so a control pressed repeatedly logs one warning per component.
        if (!warned_)
            host::Log::Warning("\"" + entity().name + "\": " +
                               (images.empty() ? "no images to cycle" : "no background with a sprite or an image") +
                               "; Change does nothing");
        warned_ = true;
        return;
    }
    // Testing the incremented value against the current size also covers a list that has shrunk:
    // index 4 with 3 images gives 5 >= 3, so 0.
    index = index + 1 >= static_cast<int>(images.size()) ? 0 : index + 1;
    const host::SpriteId shown = images[static_cast<std::size_t>(index)];
    if (sprite) sprite->SetSprite(shown);
    else image->SetSprite(shown);
}
