/*
 * Builds sprites from a bitmap or a vector image and picks the texture to draw at a given scale. A
 * bitmap is returned unchanged, while a vector image goes through a small cache of rasters keyed
 * by pixel width. A miss is rasterised at once or handed to a deferral, whose answer joins the
 * cache through TakeRaster.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace engine {

namespace {

SpriteSettings Sanitised(SpriteSettings s) {
    // The negated test also replaces NaN; size() divides by this value.
    if (!(s.pixelsPerUnit > 0)) s.pixelsPerUnit = PIXELS_PER_UNIT;
    s.border = {std::max(0.0f, s.border.x), std::max(0.0f, s.border.y), std::max(0.0f, s.border.z),
                std::max(0.0f, s.border.w)};
    return s;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const SpriteSettings& settings) {
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite());
    s->_settings = Sanitised(settings);
    texture->filterMode = s->_settings.filterMode;
    s->_pixelSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->name = texture->name;
    s->_bitmap = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromVector(std::shared_ptr<VectorImage> image, const SpriteSettings& settings) {
    if (!image) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite());
    s->_settings = Sanitised(settings);
    s->_pixelSize = {image->width(), image->height()};
    s->_vector = std::move(image);
    return s;
}

std::shared_ptr<Texture> Sprite::TextureForScale(float scale, int maxSize, RasterDeferral* deferral) const {
    if (_bitmap) return _bitmap;
    if (!_vector || !(scale > 0)) return nullptr;
    float longer = std::max(_pixelSize.x, _pixelSize.y);
    // A 200 x 100 design at scale 30 would be 6000 pixels wide; with maxSize 4096 the scale drops
    // to 20.48 and the width to 4096.
    if (longer * scale > static_cast<float>(maxSize) && longer > 0) scale = static_cast<float>(maxSize) / longer;
    int width = std::max(1, static_cast<int>(std::lround(_pixelSize.x * scale)));

    ++_useCounter;
    for (Raster& r : _rasters)
        if (r.width == width) {
            r.lastUse = _useCounter;
            return r.texture;
        }

    if (deferral) {
        // A document that failed once is not queued again on every frame it is drawn.
        if (!_reportedFailure && std::find(_requested.begin(), _requested.end(), width) == _requested.end()) {
            _requested.push_back(width);
            deferral->Request(shared_from_this(), width);
        }
        // With widths 100 and 400 kept and 220 wanted, 100 is nearer (120 against 180) and is
        // drawn meanwhile.
        const Raster* nearest = nullptr;
        for (const Raster& r : _rasters)
            if (!nearest || std::abs(r.width - width) < std::abs(nearest->width - width)) nearest = &r;
        return nearest ? nearest->texture : nullptr;
    }

    std::string error;
    std::shared_ptr<Texture> raster = _vector->Rasterize(width, error);
    if (!raster) {
        // Shares the log-once flag with deferred failures; once it is set, no further widths are
        // requested from a deferral.
        TakeRaster(width, nullptr, error);
        return nullptr;
    }
    Keep(width, raster);
    return raster;
}

void Sprite::TakeRaster(int width, std::shared_ptr<Texture> raster, const std::string& error) const {
    // Cleared first, so a width that arrives and is later evicted can be requested again.
    _requested.erase(std::remove(_requested.begin(), _requested.end(), width), _requested.end());
    if (!raster) {
        if (!_reportedFailure) Log::Error("Sprite '" + name + "' cannot be rasterised: " + error);
        _reportedFailure = true;
        return;
    }
    // The width may have been rasterised on the spot while the request was out; keeping the first
    // leaves widths unique.
    for (const Raster& r : _rasters)
        if (r.width == width) return;
    Keep(width, std::move(raster));
}

void Sprite::Keep(int width, std::shared_ptr<Texture> raster) const {
    raster->filterMode = _settings.filterMode;
    raster->name = name;
    if (_rasters.size() >= MAX_CACHED_RASTERS) {
        // With last uses 5, 9 and 7, the raster stamped 5 goes; a caller still holding its texture
        // keeps it alive.
        auto oldest = std::min_element(_rasters.begin(), _rasters.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        _rasters.erase(oldest);
    }
    _rasters.push_back({width, std::move(raster), ++_useCounter});
}

}  // namespace engine
