/*
 * Gathers triangles into one vertex and one index list and hands them to the device when the
 * texture or blend mode changes, the batch is full, or Flush is called. Drawing order is kept,
 * since a change of state sends what is pending before anything new is added.
 */
#include "engine/render/render_batcher.hpp"

namespace engine {

namespace {
// Large batches keep the device's own buffers from growing without end.
constexpr size_t MAX_BATCH_VERTICES = 1 << 15;
}  // namespace

void RenderBatcher::Switch(const std::shared_ptr<Texture>& texture, BlendMode blend) {
    if (_vertices.empty()) {
        if (_texture != texture) _texture = texture;
        _blend = blend;
        return;
    }
    // The size is tested before the new vertices go in, so a batch can pass 32768 by the size of
    // one Add.
    if (_texture == texture && _blend == blend && _vertices.size() < MAX_BATCH_VERTICES) return;
    // Must come before the assignments below, because Flush draws with the current texture and
    // blend mode.
    Flush();
    _texture = texture;
    _blend = blend;
}

void RenderBatcher::Add(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices,
                        int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Switch(texture, blend);
    // Shifts the caller's indices past the vertices already waiting: a second quad has base 4 and
    // becomes 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    _indices.reserve(_indices.size() + static_cast<size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i) _indices.push_back(base + indices[i]);
}

void RenderBatcher::AddQuad(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex (&corners)[4]) {
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, blend, corners, 4, QUAD, 6);
}

void RenderBatcher::Flush() {
    if (!_vertices.empty())
        _device.DrawTriangles(_texture, _blend, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                              static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
