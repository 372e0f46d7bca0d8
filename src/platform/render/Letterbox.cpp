/*
 * Shrinks at most one dimension of the drawable to reach the allowed shapes, then splits the
 * leftover pixels into bars.
 */
#include "platform/render/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace host {

Letterbox Letterbox::Of(ScreenSize drawable) {
    Letterbox box;
    box.area = drawable;
    // Keeps a zero height out of the division and clamp's upper bounds at 1 or more.
    if (drawable.width < 1 || drawable.height < 1) return box;
    const float aspect = static_cast<float>(drawable.width) / static_cast<float>(drawable.height);
    if (aspect < kNarrowest)
        box.area.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(drawable.width) / kNarrowest)), 1, drawable.height);
    else if (aspect > kWidest)
        box.area.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(drawable.height) * kWidest)), 1, drawable.width);
    box.left = (drawable.width - box.area.width) / 2;
    box.top = (drawable.height - box.area.height) / 2;
    // Takes the remainder, so odd leftovers add up: 1000x1001 gives height 750, top 125, bottom
    // 126.
    box.bottom = drawable.height - box.area.height - box.top;
    return box;
}

}  // namespace host
