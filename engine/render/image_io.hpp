// Reading and writing image files: PNG bitmaps and SVG documents as sprites, textures as PNG.
// The platform layer implements these with SDL_image; the asset manager registers LoadSprite.
#pragma once

#include <memory>
#include <string>

#include "engine/render/render_device.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// A PNG (or any bitmap SDL_image reads) as an RGBA32 texture, or nullptr with `error`.
std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error);

// A sprite from a PNG or an SVG file (chosen by content, not by name). SVG sprites take their
// design size from the document and `data-pivot` / `data-border` from its root when present;
// `settings` gives the rest (and wins for a bitmap).
std::shared_ptr<Sprite> LoadSprite(const std::string& path, std::string& error);
std::shared_ptr<Sprite> LoadSprite(const std::string& path, const SpriteSettings& settings, std::string& error);
// The same from a file's bytes already read (`path` names it in messages and gives its name).
std::shared_ptr<Sprite> DecodeSprite(const std::string& bytes, const std::string& path, const SpriteSettings& settings,
                                     std::string& error);
// The same from SVG text in memory (`name` names it in messages).
std::shared_ptr<Sprite> LoadSvgSprite(const std::string& svgText, const std::string& name, std::string& error);

// Writes a texture as a PNG file (4-bit textures are widened to 8 bits).
bool SavePng(const Texture& texture, const std::string& path, std::string& error);

// Saves what the device has drawn this frame; call after drawing and before presenting.
bool SaveScreenshot(RenderDevice& device, const std::string& path, std::string& error);

}  // namespace engine
