// SDL surfaces (decoded images, text rasters) become engine textures here, in one place.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture;

// Copies any SDL surface into a new RGBA32 texture; the surface stays the caller's. Null with
// `error` when SDL cannot convert it.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string& error);

}  // namespace engine
