/*
 * Draws engine triangles through an SDL renderer that someone else owns. Each draw with a texture
 * first goes through a cache keyed by texture id, which creates, refreshes or reuses the SDL copy.
 * EndFrame drops copies whose engine texture is gone, so it has to be called regularly or the
 * cache only grows.
 */
#include "engine/platform/sdl_render_device.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.hpp"

namespace engine {

// The engine's vertex must keep SDL's layout; changing a field on either side stops the build here
// instead of garbling the picture.
static_assert(sizeof(SDL_Vertex) == sizeof(RenderVertex));
static_assert(offsetof(SDL_Vertex, color) == offsetof(RenderVertex, color));
static_assert(offsetof(SDL_Vertex, tex_coord) == offsetof(RenderVertex, u));

// If the renderer is null or cannot be queried, the name stays empty and the texture limit keeps
// its default of 4096.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0) {
        _name = info.name ? info.name : "";
        // One limit serves both directions, so the smaller wins: 16384x8192 gives 8192.
        int side = std::min(info.max_texture_width, info.max_texture_height);
        if (side > 0) _maxTextureSize = side;
        else _maxTextureSize = 8192;  // the software renderer reports no limit
    }
}

// The renderer must still exist here, since SDL textures belong to it.
SdlRenderDevice::~SdlRenderDevice() { ReleaseTextures(); }

void SdlRenderDevice::ReleaseTextures() {
    for (auto& [id, entry] : _textures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _textures.clear();
}

// Stays 0 when SDL cannot tell the size; ReadPixels relies on that to refuse.
int SdlRenderDevice::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderDevice::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderDevice::Clear(Color color) {
    Color32 c = Color32::From(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

// Returns an up-to-date SDL copy of the texture, or null if it cannot be created. A new size or
// format needs a new SDL texture, a new version only an upload, and a new filter only a scale mode
// change.
SDL_Texture* SdlRenderDevice::Prepare(const std::shared_ptr<Texture>& texture) {
    // Adds an empty entry for an id not seen before.
    Entry& e = _textures[texture->id()];
    if (e.texture && e.version == texture->version() && e.filter == texture->filterMode) return e.texture;
    if (e.texture && (e.width != texture->width() || e.height != texture->height() || e.format != texture->format())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        Uint32 format = texture->format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGBA4444;
        e.texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, texture->width(), texture->height());
        if (!e.texture) {
            if (!_reportedFailure)
                Log::Error("Cannot create a " + std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                           " texture for '" + texture->name + "': " + SDL_GetError());
            // Set once and not cleared here, so a texture failing on every draw does not flood the
            // log; later failures of other textures are silent too.
            _reportedFailure = true;
            // Removing the entry makes the next draw try again. `e` refers to that entry and must
            // not be used after this.
            _textures.erase(texture->id());
            return nullptr;
        }
        // A weak reference: the cache must not keep the engine texture alive, or EndFrame could
        // not see that it is gone.
        e.owner = texture;
        e.width = texture->width();
        e.height = texture->height();
        e.format = texture->format();
        // Marks the fresh SDL texture as holding no upload yet, for the comparison below.
        e.version = 0;
    }
    if (e.version != texture->version()) {
        SDL_UpdateTexture(e.texture, nullptr, texture->data(), texture->pitch());
        e.version = texture->version();
    }
    SDL_SetTextureScaleMode(e.texture, texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    e.filter = texture->filterMode;
    return e.texture;
}

void SdlRenderDevice::DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = Prepare(texture);
        // Skips the draw; a null texture would otherwise paint the triangles in plain vertex
        // colours.
        if (!sdlTexture) return;
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state when there is not, so each branch sets its own.
        SDL_SetTextureBlendMode(sdlTexture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
    // SDL reads positions, colours and texture coordinates in place from the interleaved vertices,
    // stepping one whole RenderVertex each time, so nothing is copied here.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(vertices);
    constexpr int stride = sizeof(RenderVertex);
    SDL_RenderGeometryRaw(_renderer, sdlTexture, reinterpret_cast<const float*>(bytes + offsetof(RenderVertex, x)), stride,
                          reinterpret_cast<const SDL_Color*>(bytes + offsetof(RenderVertex, color)), stride,
                          sdlTexture ? reinterpret_cast<const float*>(bytes + offsetof(RenderVertex, u)) : nullptr,
                          stride, vertexCount, indices, indexCount, sizeof(int));
    ++_drawCalls;
}

void SdlRenderDevice::SetClipRect(std::optional<ClipRect> rect) {
    if (!rect) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // A negative width or height becomes 0.
    SDL_Rect r{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlRenderDevice::EndFrame() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the following entry, so the iterator advances only in the other
            // branch.
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Copies the current output into a new RGBA32 texture. Call it before the frame is presented, as
// SDL does not promise the back buffer's contents afterwards.
std::shared_ptr<Texture> SdlRenderDevice::ReadPixels(std::string& error) {
    int w = outputWidth(), h = outputHeight();
    if (w <= 0 || h <= 0) {
        error = "the output has no pixels";
        return nullptr;
    }
    auto frame = std::make_shared<Texture>(w, h, TextureFormat::RGBA32);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->data(), frame->pitch()) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return nullptr;
    }
    // Drawn output is opaque; some backends leave the alpha undefined.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) frame->data()[static_cast<size_t>(y) * static_cast<size_t>(frame->pitch()) + static_cast<size_t>(x) * 4 + 3] = 255;
    frame->name = "screenshot";
    return frame;
}

}  // namespace engine
