#include "platform/render/PngFile.hpp"

#include "platform/log/Log.hpp"
#include "platform/prefs/AtomicFile.hpp"
#include "platform/prefs/PosixFileSystem.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>
#include <system_error>

namespace host {
namespace {

// An SDL stream that appends everything written to it to a string, so the encoder's output can
// be checked and written with every write checked.
std::string& Sink(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

SDL_RWops* StringWriter(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(Sink(r).size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        // Only telling the position is supported: the stream only grows at its end.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return static_cast<Sint64>(Sink(r).size());
        return SDL_SetError("the PNG stream cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        Sink(r).append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

// The PNG encoding of `image`; nothing (logged against `file`) when it cannot be encoded.
std::optional<std::string> Encode(const PixelImage& image, const std::filesystem::path& file) {
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width < 1 || image.height < 1 || image.rgba.size() != expected) {
        Log::Error(file.string() + ": no picture to write (" + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)");
        return std::nullopt;
    }
    // SDL only reads the pixels; the const_cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(file.string() + ": cannot hold the picture (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* rw = StringWriter(bytes);
    const bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error(file.string() + ": cannot encode the PNG (" + IMG_GetError() + ")");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    return Save(image, file, PosixFileSystem::Instance());
}

bool PngFile::Save(const PixelImage& image, const std::filesystem::path& file, FileSystem& files) {
    const std::optional<std::string> bytes = Encode(image, file);
    if (!bytes) return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A device or a pipe (/dev/stdout) cannot be replaced by renaming; nothing partial can be
        // left in it either, so it is written in place.
        error = files.WriteFile(file, *bytes);
    } else {
        error = AtomicFile(file, files).Save(*bytes);
    }
    if (error) {
        Log::Error(file.string() + ": cannot write the PNG (" + error.message() + "); no picture was saved");
        return false;
    }
    return true;
}

}  // namespace host
