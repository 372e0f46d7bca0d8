#pragma once
// An SVG document held in memory and rasterised on demand, at any pixel size, by SDL_image's
// reader (nanosvg: paths, strokes, linear and radial gradients; no filters, text or masks).
// The picture is stretched to the size asked for (preserveAspectRatio is set to "none"), so a
// bar drawn wider than its file stays sharp instead of being scaled as a bitmap.
#include "platform/math/Vec.hpp"

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace host {

class SvgImage {
public:
    /// Reads the document. Nothing, with an error naming `origin`, when it has no root <svg>
    /// element or neither a usable width and height nor a viewBox.
    static std::optional<SvgImage> Parse(std::string_view text, std::string_view origin);

    /// The document's own size in pixels (its width and height, else its viewBox's).
    Vec2 naturalSize() const { return natural_; }

    /// A new surface (SDL_PIXELFORMAT_RGBA32, caller frees it) of exactly width x height
    /// pixels; null, with an error in the log, when the reader fails or a size is below 1.
    SDL_Surface* Rasterise(int width, int height) const;
    /// The part of the picture drawn at width x height that is `part` (pixels of that picture,
    /// from its top-left), as a new surface of the part's size; null, logged, as Rasterise.
    /// Parts that meet line up with each other to a small fraction of a pixel.
    SDL_Surface* RasteriseRegion(int width, int height, const SDL_Rect& part) const;

private:
    SvgImage() = default;
    SDL_Surface* RasteriseDocument(const std::string& document, int width, int height) const;

    std::string origin_;
    // The document split around the root's size attributes, which Rasterise fills in.
    std::string head_, tail_;
    // The same without the viewBox either, which RasteriseRegion gives anew: the view box's
    // left, top, width and height in document units.
    std::string regionHead_, regionTail_;
    float viewBox_[4] = {0, 0, 1, 1};
    Vec2 natural_;
};

}  // namespace host
