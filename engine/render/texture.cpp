/*
 * Stores pixels as bytes in one of two formats and converts to and from 8-bit colour on each
 * access. Filling, sampling and format conversion all go through GetPixel32 and SetPixel32, which
 * alone handle bounds and packing.
 */
#include "engine/render/texture.hpp"

#include <atomic>
#include <cstring>

namespace engine {

namespace {

// Atomic, so textures created on different threads still get different ids.
std::atomic<std::uint64_t> g_nextTextureId{1};

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// 8-bit channel to 4 bits, nearest step; and back by repeating the nibble (0xA -> 0xAA).
std::uint16_t To4(std::uint8_t v) { return static_cast<std::uint16_t>((v * 15 + 127) / 255); }
// Multiplying by 17 repeats the nibble: 10 * 17 = 170 = 0xAA. The mask lets callers pass a shifted
// pixel with higher bits still set.
std::uint8_t From4(unsigned v) { return static_cast<std::uint8_t>((v & 0xF) * 17); }

}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// _pixels is sized from the three members before it, so they must stay declared ahead of it.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * static_cast<size_t>(bytesPerPixel()), 0),
      _id(g_nextTextureId++) {}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const std::uint8_t* p = _pixels.data() + Offset(x, y);
    if (_format == TextureFormat::RGBA32) return {p[0], p[1], p[2], p[3]};
    std::uint16_t v;
    // memcpy avoids alignment and aliasing trouble in a byte buffer.
    std::memcpy(&v, p, 2);
    return {From4(v >> 12), From4(v >> 8), From4(v >> 4), From4(v)};
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = _pixels.data() + Offset(x, y);
    if (_format == TextureFormat::RGBA32) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
        return;
    }
    // For example, (255, 0, 128, 255) packs to 0xF08F.
    auto v = static_cast<std::uint16_t>(To4(c.r) << 12 | To4(c.g) << 8 | To4(c.b) << 4 | To4(c.a));
    std::memcpy(p, &v, 2);
}

void Texture::Fill(Color c) {
    Color32 c32 = Color32::From(c);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel32(x, y, c32);
}

Color32 Texture::Sample(float u, float v) const {
    // With width 4, u = 0.5 gives column 2; u = 1 gives 4, clamped to 3.
    int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(_width))), 0, _width - 1);
    int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(_height))), 0, _height - 1);
    return GetPixel32(x, y);
}

std::shared_ptr<Texture> Texture::Converted(TextureFormat format) const {
    // The copy has its own id and starts at version 1.
    auto out = std::make_shared<Texture>(_width, _height, format);
    out->filterMode = filterMode;
    out->name = name;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) out->SetPixel32(x, y, GetPixel32(x, y));
    return out;
}

}  // namespace engine
