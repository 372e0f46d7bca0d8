#pragma once
// The base of everything drawn in the world (sprites, particles, trails, text meshes).
//
// A renderer is drawn while it is active and enabled. It sits in a sorting layer (by name, see
// SortingLayer) with an order inside it; the draw pass draws back to front by layer, then
// order, then depth (larger z first), then the order in which renderers became active.
//
// Visibility: after each frame's destroys, the scene's render world tests every renderer's
// world bounds against the view of every active camera. An entity is visible while any of its
// active renderers is; when that changes, OnBecameVisible or OnBecameInvisible runs on the
// entity's active components that override it. Disabling the last visible renderer of an
// active entity makes it invisible the same way. Deactivating the entity notifies nothing, and
// a copy activated again (a pooled one) starts out not visible, so it is told anew.
// Subclasses that override OnActivate or OnDeactivate must call the base.
#include "platform/render/Rect.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <string_view>

namespace host {

struct DrawContext;
class DrawPass;
class RenderWorld;

class Renderer : public Component {
public:
    int sortingOrder = 0;

    /// Sets the layer by name, case-insensitively; an unknown name logs a warning and gives
    /// DEFAULT.
    void SetSortingLayer(std::string_view name);
    std::string_view sortingLayerName() const;
    int sortingLayer() const { return layer_; }

    /// The world box this renderer covers now; empty when it shows nothing.
    virtual Rect Bounds() const = 0;
    /// True while the entity counts as visible to some camera (as last notified).
    bool isVisible() const { return entityVisible_; }
    /// Counts activations in the render world: tells this activation from an earlier one.
    std::uint64_t activation() const { return sequence_; }

    void OnActivate() override;
    void OnDeactivate() override;

    /// The draw pass's look at the renderer before it tests the view and sorts: works out where
    /// the renderer is drawn now and returns its bounds (by default, Bounds()).
    virtual Rect Place() const { return Bounds(); }
    /// Draws through `context.view`; called back to front by the draw pass, in the same frame
    /// and with nothing moved since its Place, so a renderer may draw what Place worked out.
    virtual void Draw(DrawContext& context) const = 0;

protected:
    /// Renderers that change over time (particles, trails) ask to be advanced each frame.
    explicit Renderer(bool animated = false) : animated_(animated) {}
    /// Advances by `dt` seconds of game time, in the render world's late-frame pass.
    virtual void Advance(float /*dt*/) {}

private:
    friend class RenderWorld;
    friend class DrawPass;
    int layer_ = 0;
    bool animated_;
    int slot_ = -1;              // place in the render world's list; -1 when not registered
    std::uint64_t sequence_ = 0; // when it became active, for stable draw order
    bool inView_ = false;        // its own bounds met a camera view in the last test
    bool entityVisible_ = false; // the entity's visibility as last notified
    bool alone_ = false;         // the only renderer of its entity in the list
    // Where the draw pass `rankedBy_` drew it in its sort `rankedPass_` (0: not drawn since it
    // became active), so the next sort starts from that order. The draw pass's bookkeeping,
    // written while it draws the renderer as const.
    mutable const DrawPass* rankedBy_ = nullptr;
    mutable std::uint64_t rankedPass_ = 0;
    mutable std::uint32_t rank_ = 0;
};

}  // namespace host
