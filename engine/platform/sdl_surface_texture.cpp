/*
 * Converts a surface to RGBA32 and copies its pixels into a new engine texture. The converted
 * surface is temporary and freed here.
 */
#include "engine/platform/sdl_surface_texture.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "engine/render/texture.hpp"

namespace engine {

namespace {
std::string SurfaceSdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}
}  // namespace

// `surface` is neither changed nor freed, so the caller still has to free it, on failure too.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = "cannot convert pixels: " + SurfaceSdlError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, TextureFormat::RGBA32);
    // Some surfaces, such as RLE ones, have valid pixels only while locked.
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because the two pitches may differ; each copy takes the texture's row
    // length.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(texture->data() + static_cast<size_t>(row) * static_cast<size_t>(texture->pitch()),
                    src + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(texture->pitch()));
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine
