#pragma once
// Writes pixels read back from a render back end (PixelImage: rows from the top, RGBA) to a PNG
// file. The picture is encoded in memory first (SDL_image), then written whole: a regular file
// through a temporary file renamed over it (AtomicFile), so a full disk or any failed write
// leaves the old file or none, never a truncated PNG; a device or a pipe is written in place.
#include "platform/render/DrawCommands.hpp"

#include <filesystem>

namespace host {

class FileSystem;

class PngFile {
public:
    /// Writes `image` to `file`, replacing it; false, with the reason and the path in the log,
    /// when the image is empty or malformed or the file cannot be written whole. `files` is
    /// the file system written to (the real one unless a test puts a failing one underneath).
    static bool Save(const PixelImage& image, const std::filesystem::path& file);
    static bool Save(const PixelImage& image, const std::filesystem::path& file, FileSystem& files);
};

}  // namespace host
