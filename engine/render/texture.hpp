// Pixels in memory that the renderer can draw: sprite rasters, writable textures, screenshots.
// Coordinates follow the screen: (0, 0) is the bottom-left pixel, y grows upwards. Rows are stored
// top row first, as image files and graphics devices expect them.
//
// Writing pixels changes only the memory copy; Apply() tells every device to upload it again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TextureFormat {
    RGBA32,    // 8 bits per channel, bytes R, G, B, A
    RGBA4444,  // 16 bits per pixel, 4 per channel: R in the top nibble, A in the bottom one
};

enum class FilterMode { Point, Bilinear };

// 8-bit colour as stored in an RGBA32 texture.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture {
public:
    // A texture of that size, every pixel transparent black. Sizes below 1 become 1.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == TextureFormat::RGBA32 ? 4 : 2; }
    int pitch() const { return _width * bytesPerPixel(); }

    FilterMode filterMode = FilterMode::Bilinear;
    std::string name;

    // Outside the texture, GetPixel reads clear and SetPixel does nothing.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    void Fill(Color c);
    // Nearest pixel at texture coordinates u, v in 0..1 (v = 0 at the bottom), clamped to the edge.
    Color32 Sample(float u, float v) const;

    // Marks the memory copy as changed; devices upload it before the next draw.
    void Apply() { ++_version; }
    unsigned version() const { return _version; }
    // Unique for the life of the program; devices key their copies on it.
    std::uint64_t id() const { return _id; }

    // Raw rows, top row first, pitch() bytes each.
    const std::uint8_t* data() const { return _pixels.data(); }
    std::uint8_t* data() { return _pixels.data(); }

    // A copy converted to another format (4-bit channels round to the nearest step).
    std::shared_ptr<Texture> Converted(TextureFormat format) const;

private:
    size_t Offset(int x, int y) const {
        return static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(pitch()) +
               static_cast<size_t>(x) * static_cast<size_t>(bytesPerPixel());
    }

    int _width;
    int _height;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 1;
    std::uint64_t _id;
};

}  // namespace engine
