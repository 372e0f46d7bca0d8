#pragma once
// What a renderer or a screen overlay gets while the draw pass draws it: the back end, the
// camera view of the world (null for screen overlays) and scratch buffers that keep their
// capacity from frame to frame, so drawing allocates nothing once warmed up.
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCommands.hpp"
#include "platform/render/RenderBackend.hpp"

#include <vector>

namespace host {

struct DrawContext {
    RenderBackend& backend;
    const CameraView* view = nullptr;
    std::vector<ParticleQuad>& particles;
    std::vector<TrailVertex>& trail;
    /// The text scale of the canvas being drawn (see ui/Text.hpp); 1 outside canvases.
    float textScale = 1;
};

}  // namespace host
