// RenderDevice on an SDL_Renderer (a window's or an offscreen surface's). Keeps one SDL texture per
// engine texture, uploads again when the texture's version changes, and frees copies of textures
// that no longer exist at the end of each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/render_device.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // Does not take ownership of `renderer`; destroy the device first.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int outputWidth() const override;
    int outputHeight() const override;
    int maxTextureSize() const override { return _maxTextureSize; }
    void Clear(Color color) override;
    void DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override;
    void SetClipRect(std::optional<ClipRect> rect) override;
    void EndFrame() override;
    void Upload(const std::shared_ptr<Texture>& texture) override {
        if (texture) Prepare(texture);
    }
    std::shared_ptr<Texture> ReadPixels(std::string& error) override;

    SDL_Renderer* renderer() const { return _renderer; }
    std::string rendererName() const { return _name; }
    size_t cachedTextureCount() const { return _textures.size(); }
    // Frees every device copy (before the renderer goes, or when the device is lost).
    void ReleaseTextures();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::RGBA32;
        FilterMode filter = FilterMode::Bilinear;
    };
    SDL_Texture* Prepare(const std::shared_ptr<Texture>& texture);

    SDL_Renderer* _renderer;
    std::string _name;
    int _maxTextureSize = 4096;
    std::unordered_map<std::uint64_t, Entry> _textures;
    bool _reportedFailure = false;
};

}  // namespace engine
