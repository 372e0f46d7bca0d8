#pragma once
// Where the game draws in a drawable of any shape: the whole of it when its width over height
// lies from 4:3 to 21:9; outside that, the largest centred area of the nearest of those shapes,
// with bars (cleared black) on the rest, so the play area is whole and the interface keeps to
// shapes it is laid out for. The render back end draws into the area and reports its size as
// the screen's; the window's input is moved into it the same way.
#include "platform/render/RenderBackend.hpp"

namespace host {

struct Letterbox {
    static constexpr float kNarrowest = 4.0f / 3.0f, kWidest = 21.0f / 9.0f;

    /// The play area's size in pixels.
    ScreenSize area;
    /// Its offset from the drawable's left, top and bottom edges, in pixels.
    int left = 0, top = 0, bottom = 0;

    static Letterbox Of(ScreenSize drawable);
};

}  // namespace host
