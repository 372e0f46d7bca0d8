#pragma once
// Spaces equal cells over a panel, so that a panel's rows are stacked by one rule instead of a
// height written at each row. Points are in the panel's own units, measured from its top-left
// corner (x to the right, y down), as panel art gives them.
//
//   constexpr auto rows = host::GridLayout::Column({600, 205}, 130);  // centres 205, 335, 465 ...
//   constexpr host::GridLayout cards{{310, 310}, {580, 320}, 2};      // two cards a line
#include "platform/math/Vec.hpp"

namespace host {

struct GridLayout {
    /// Centre of the first cell.
    Vec2 first;
    /// From one cell's centre to the next one's: x between columns, y between lines.
    Vec2 pitch;
    /// Cells in a line before the next line starts (at least 1).
    int perLine = 1;
    /// Lines are columns filled top to bottom (true) or rows filled left to right (false).
    bool columns = false;

    /// One column of cells `pitch` apart, the first centred at `first`.
    static constexpr GridLayout Column(Vec2 first, float pitch) { return {first, {0, pitch}, 1, false}; }

    /// The centre of cell `index` (from 0).
    constexpr Vec2 At(int index) const {
        const int line = perLine > 0 ? index / perLine : 0;
        const int place = perLine > 0 ? index % perLine : index;
        const int column = columns ? line : place;
        const int row = columns ? place : line;
        return {first.x + pitch.x * static_cast<float>(column), first.y + pitch.y * static_cast<float>(row)};
    }
};

}  // namespace host
