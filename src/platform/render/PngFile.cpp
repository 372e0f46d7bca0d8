#include "platform/render/PngFile.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace host {

bool PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width < 1 || image.height < 1 || image.rgba.size() != expected) {
        Log::Error(file.string() + ": no picture to write (" + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)");
        return false;
    }
    // SDL only reads the pixels; the const_cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(file.string() + ": cannot hold the picture (" + SDL_GetError() + ")");
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error(file.string() + ": cannot write the PNG (" + IMG_GetError() + ")");
    return ok;
}

}  // namespace host
