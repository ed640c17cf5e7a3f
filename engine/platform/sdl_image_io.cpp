// LoadTexture / LoadSprite / SavePng (engine/render/image_io.hpp) on SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/sdl_surface_texture.hpp"
#include "engine/render/svg_info.hpp"
#include "engine/render/svg_validator.hpp"

namespace engine {

namespace {

std::string SdlError() {
    // SDL gives an empty string when no error was recorded, so that is replaced too and messages
    // never end in nothing.
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

bool ReadFile(const std::string& path, std::string& out, std::string& error) {
    // Folds three outcomes into true or false. A missing file gets its own message, while a failed
    // read keeps the reader's reason and gets a general one only when that is empty.
    switch (ReadWholeFile(path, out, error)) {
        case ReadFileResult::Ok: return true;
        case ReadFileResult::Missing: error = "cannot open " + path; return false;
        case ReadFileResult::Failed: break;
    }
    if (error.empty()) error = "cannot read " + path;
    return false;
}

bool LooksLikeSvg(const std::string& data) {
    // Decides by content, so a file's extension plays no part. The stream reads the string's
    // memory without copying it.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    bool svg = rw && IMG_isSVG(rw);
    if (rw) SDL_RWclose(rw);
    return svg;
}

// An SVG document kept as text and rasterised on demand.
class SdlSvgImage : public VectorImage {
public:
    SdlSvgImage(std::string text, float width, float height) : _text(std::move(text)), _width(width), _height(height) {}
    float width() const override { return _width; }
    float height() const override { return _height; }

    std::shared_ptr<Texture> Rasterize(int width, std::string& error) const override {
        // The stream points into _text, so it is closed before returning and must not outlive this
        // object.
        SDL_RWops* rw = SDL_RWFromConstMem(_text.data(), static_cast<int>(_text.size()));
        if (!rw) {
            error = SdlError();
            return nullptr;
        }
        // A height of 0 lets SDL_image derive it from the width and keep the proportions. The
        // width is at least 1, because 0 for both would not ask for any particular size.
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, std::max(1, width), 0);
        // The sized loader leaves the stream open, unlike the IMG_Load_RW call in DecodeSprite.
        SDL_RWclose(rw);
        if (!surface) {
            error = "SVG rasteriser failed: " + SdlError();
            return nullptr;
        }
        auto texture = TextureFromSurface(surface, error);
        SDL_FreeSurface(surface);
        return texture;
    }

private:
    std::string _text;
    float _width;
    float _height;
};

// `settings` is taken by value because a pivot or border given in the document replaces the
// caller's.
std::shared_ptr<Sprite> SvgSprite(const std::string& text, const std::string& name, SpriteSettings settings,
                                  std::string& error) {
    SvgInfo info;
    std::string why;
    if (!ReadSvgInfo(text, info, why)) {
        error = name + ": " + why;
        return nullptr;
    }
    // Written as a negated test so that a size that is not a number is refused along with zero and
    // negative ones.
    if (!(info.width > 0 && info.height > 0)) {
        error = name + ": the SVG has no size (give width and height in pixels, or a viewBox)";
        return nullptr;
    }
    // Findings only cause a warning; the sprite is still made.
    std::vector<SvgFinding> findings = ValidateSvg(text);
    if (!findings.empty())
        Log::Warning(name + ": " + std::to_string(findings.size()) + " SVG feature(s) will not draw as authored; first: " +
                     findings.front().ToString());
    if (info.pivot) settings.pivot = *info.pivot;
    if (info.border) settings.border = *info.border;
    // Nothing is drawn yet: the image keeps its own copy of the text and rasterises when asked for
    // a width.
    auto sprite = Sprite::FromVector(std::make_shared<SdlSvgImage>(text, info.width, info.height), settings);
    sprite->name = name;
    return sprite;
}

// Cuts the folders and the last extension: "ui/door.open.png" gives "door.open". A name whose only
// dot comes first, such as ".hidden", stays whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

namespace {

// A decoded surface (or none) as a named texture; the surface is freed here.
std::shared_ptr<Texture> TakeSurface(SDL_Surface* surface, const std::string& path, std::string& error) {
    // Null is accepted so that a decoder's result can be passed straight in; SDL's message is
    // picked up here before another SDL call can replace it.
    if (!surface) {
        error = "cannot load image " + path + ": " + SdlError();
        return nullptr;
    }
    std::string why;
    auto texture = TextureFromSurface(surface, why);
    SDL_FreeSurface(surface);
    if (!texture) {
        error = path + ": " + why;
        return nullptr;
    }
    texture->name = BaseName(path);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) {
    return TakeSurface(IMG_Load(path.c_str()), path, error);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path, std::string& error) {
    return LoadSprite(path, SpriteSettings{}, error);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path, const SpriteSettings& settings, std::string& error) {
    std::string data;
    if (!ReadFile(path, data, error)) return nullptr;
    return DecodeSprite(data, path, settings, error);
}

// `path` serves only for the name and the messages; no file is opened here.
std::shared_ptr<Sprite> DecodeSprite(const std::string& data, const std::string& path, const SpriteSettings& settings,
                                     std::string& error) {
    if (LooksLikeSvg(data)) {
        auto sprite = SvgSprite(data, path, settings, error);
        // SvgSprite was given the full path so its messages show it; the sprite itself gets the
        // short name.
        if (sprite) sprite->name = BaseName(path);
        return sprite;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 makes IMG_Load_RW close the stream, also when decoding fails.
    auto texture = TakeSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, path, error);
    return texture ? Sprite::FromTexture(texture, settings) : nullptr;
}

std::shared_ptr<Sprite> LoadSvgSprite(const std::string& svgText, const std::string& name, std::string& error) {
    // The name is kept as given, not shortened as for a file.
    return SvgSprite(svgText, name, SpriteSettings{}, error);
}

bool SavePng(const Texture& texture, const std::string& path, std::string& error) {
    std::shared_ptr<Texture> wide;
    const Texture* source = &texture;
    // The surface below is described as RGBA32, so other formats are converted first; `wide` keeps
    // that copy alive until the file is written.
    if (texture.format() != TextureFormat::RGBA32) {
        wide = texture.Converted(TextureFormat::RGBA32);
        source = wide.get();
    }
    // The surface borrows the pixels and freeing it leaves them alone. The const_cast is there
    // because SDL takes a plain pointer; saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->data()), source->width(),
                                                              source->height(), 32, source->pitch(),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = "cannot wrap pixels for " + path + ": " + SdlError();
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = "cannot write " + path + ": " + SdlError();
        return false;
    }
    return true;
}

bool SaveScreenshot(RenderDevice& device, const std::string& path, std::string& error) {
    std::shared_ptr<Texture> frame = device.ReadPixels(error);
    return frame && SavePng(*frame, path, error);
}

}  // namespace engine
