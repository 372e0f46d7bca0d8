/*
 * Ties a renderer to its scene's render world as it becomes active and inactive, and keeps its
 * sorting layer as an index looked up when the name is set.
 */
#include "platform/render/Renderer.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SortingLayer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

namespace host {

void Renderer::SetSortingLayer(std::string_view name) {
    if (auto index = SortingLayer::IndexOf(name)) {
        layer_ = *index;
        return;
    }
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\" on entity \"" + entity().name +
                 "\"; using DEFAULT");
    layer_ = 0;
}

std::string_view Renderer::sortingLayerName() const { return SortingLayer::NameOf(layer_); }

void Renderer::OnActivate() { scene().System<RenderWorld>().Add(*this); }

void Renderer::OnDeactivate() {
    // With no render world there is no list to leave, so none is made here.
    if (RenderWorld* world = scene().FindSystem<RenderWorld>()) world->Remove(*this);
}

}  // namespace host
