// Collects triangles and sends runs that share a texture and blend mode to the device in one call.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_device.hpp"

namespace engine {

class RenderBatcher {
public:
    explicit RenderBatcher(RenderDevice& device) : _device(device) {}
    ~RenderBatcher() { Flush(); }
    RenderBatcher(const RenderBatcher&) = delete;
    RenderBatcher& operator=(const RenderBatcher&) = delete;

    // Indices count from 0 within `vertices`.
    void Add(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
             const int* indices, int indexCount);
    // Two triangles 0-1-2, 0-2-3.
    void AddQuad(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex (&corners)[4]);
    void Flush();

    RenderDevice& device() const { return _device; }

private:
    void Switch(const std::shared_ptr<Texture>& texture, BlendMode blend);

    RenderDevice& _device;
    std::shared_ptr<Texture> _texture;
    BlendMode _blend = BlendMode::Alpha;
    std::vector<RenderVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
