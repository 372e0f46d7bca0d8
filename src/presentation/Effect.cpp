/*
 * Collects the sprite renderers and their colours once, then writes the plain or the tinted colour
 * to them on each activation.
 */
#include "presentation/Effect.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"

Effect::Effect() { Expose("SetInactive", &Effect::SetInactive); }

void Effect::OnActivate() {
    if (!found_) {
        for (host::Entity* e : entity().SelfAndDescendants())
            if (auto* sprite = e->Get<host::SpriteRenderer>()) own_.emplace_back(sprite, sprite->color);
        found_ = true;
    }
    // Set on every use: a pooled effect may come back after the setting changed.
    const bool soft = Service<PrefsManager>().Option(options::kReduceFlashes) != 0;
    // The product starts from the recorded colour, not the current one, so repeated use cannot
    // stack the tint: half strength stays half, not a quarter.
    for (auto& [sprite, colour] : own_) sprite->color = soft ? colour * kSoftTint : colour;
}

void Effect::SetInactive() { entity().SetActive(false); }
