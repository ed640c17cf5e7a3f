// A picture to draw in the world: a bitmap (PNG) or a vector document (SVG) with a pivot and
// nine-slice borders. 100 design pixels make one world unit unless the sprite says otherwise.
//
// Vector sprites are rasterised at the size the screen needs, once per size, and a few sizes are
// kept; bitmap sprites always draw their one texture, scaled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

inline constexpr float PIXELS_PER_UNIT = 100.0f;

// A picture that can draw itself at any size (a parsed SVG document).
class VectorImage {
public:
    virtual ~VectorImage() = default;
    // Design size in pixels.
    virtual float width() const = 0;
    virtual float height() const = 0;
    // A raster `width` pixels wide keeping the aspect, or nullptr with `error` set.
    virtual std::shared_ptr<Texture> Rasterize(int width, std::string& error) const = 0;
};

class Sprite;

// Takes a vector sprite's miss elsewhere (a worker) instead of rasterising it on the spot; the
// picture comes back through Sprite::TakeRaster on the main thread.
class RasterDeferral {
public:
    virtual ~RasterDeferral() = default;
    virtual void Request(const std::shared_ptr<const Sprite>& sprite, int width) = 0;
};

struct SpriteSettings {
    Vec2 pivot{0.5f, 0.5f};         // fraction of the size, from the bottom-left corner
    Vec4 border{};                  // nine-slice borders in design pixels: left, bottom, right, top
    float pixelsPerUnit = PIXELS_PER_UNIT;
    FilterMode filterMode = FilterMode::Bilinear;
};

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    // nullptr when `texture` / `image` is null.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const SpriteSettings& settings = {});
    static std::shared_ptr<Sprite> FromVector(std::shared_ptr<VectorImage> image, const SpriteSettings& settings = {});

    std::string name;

    Vec2 pixelSize() const { return _pixelSize; }  // design size in pixels
    Vec2 size() const { return _pixelSize / _settings.pixelsPerUnit; }  // world units
    Vec2 pivot() const { return _settings.pivot; }
    Vec4 border() const { return _settings.border; }
    float pixelsPerUnit() const { return _settings.pixelsPerUnit; }
    bool isVector() const { return _vector != nullptr; }

    // The picture for drawing with one design pixel covering `scale` screen pixels. Vector sprites
    // rasterise at that scale (width rounded to whole pixels, at most `maxSize` pixels on the longer
    // side); failures are logged once and give nullptr.
    // With `deferral`, a size not kept yet is asked of it instead, and the nearest size kept (or
    // nullptr) is drawn meanwhile.
    std::shared_ptr<Texture> TextureForScale(float scale, int maxSize = 4096, RasterDeferral* deferral = nullptr) const;
    // A picture `width` pixels wide made elsewhere joins the ones kept; null (with `error`) reports a
    // failed rasterisation once, as a miss on the spot would.
    void TakeRaster(int width, std::shared_ptr<Texture> raster, const std::string& error) const;
    // The document itself, for rasterising elsewhere; null for bitmap sprites.
    std::shared_ptr<const VectorImage> vectorImage() const { return _vector; }
    // The picture at design size (what a mask or an effect samples).
    std::shared_ptr<Texture> texture() const { return TextureForScale(1.0f); }

    // Rasters currently kept (vector sprites); for tests and memory reports.
    size_t cachedRasterCount() const { return _rasters.size(); }
    static constexpr size_t MAX_CACHED_RASTERS = 3;

private:
    Sprite() = default;

    struct Raster {
        int width;
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUse;
    };

    SpriteSettings _settings;
    Vec2 _pixelSize{};
    std::shared_ptr<Texture> _bitmap;
    std::shared_ptr<VectorImage> _vector;
    void Keep(int width, std::shared_ptr<Texture> raster) const;

    mutable std::vector<Raster> _rasters;
    mutable std::vector<int> _requested;  // widths asked of a deferral and not back yet
    mutable std::uint64_t _useCounter = 0;
    mutable bool _reportedFailure = false;
};

}  // namespace engine
