#pragma once
// Where a block of text sits relative to its anchor point (text meshes) or inside its
// rectangle (text widgets), and how its lines align.
#include "platform/math/Vec.hpp"

namespace host {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The point of the text's box that sits on the anchor, in fractions of the box
/// ((0, 0) bottom-left, (1, 1) top-right): UpperLeft is (0, 1), MiddleCenter (0.5, 0.5).
constexpr Vec2 PivotOf(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace host
