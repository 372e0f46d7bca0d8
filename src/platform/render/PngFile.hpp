#pragma once
// Writes pixels read back from a render back end (PixelImage: rows from the top, RGBA) to a PNG
// file through SDL_image.
#include "platform/render/DrawCommands.hpp"

#include <filesystem>

namespace host {

class PngFile {
public:
    /// Writes `image` to `file`, replacing it; false, with the reason and the path in the log,
    /// when the image is empty or malformed or the file cannot be written.
    static bool Save(const PixelImage& image, const std::filesystem::path& file);
};

}  // namespace host
