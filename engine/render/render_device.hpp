// The drawing interface the engine renders through. The platform layer implements it (SDL_Renderer
// in a window or on an offscreen surface); tests can record calls instead.
//
// Device coordinates are output pixels with the origin at the TOP left and y down, as graphics
// devices count them; the scene renderer converts from the engine's bottom-left screen points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// Laid out as SDL_Vertex so devices can pass arrays through untouched.
struct RenderVertex {
    float x = 0, y = 0;        // device pixels
    Color32 color{255, 255, 255, 255};  // multiplies the texture
    float u = 0, v = 0;        // texture coordinates, v = 0 at the top row
};
static_assert(sizeof(RenderVertex) == 20);

// A rectangle of device pixels (top-left origin, y down).
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ClipRect&) const = default;
};

enum class BlendMode {
    Alpha,     // dst = src * a + dst * (1 - a)
    Additive,  // dst = src * a + dst
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    // Largest texture side the device accepts.
    virtual int maxTextureSize() const = 0;

    virtual void Clear(Color color) = 0;
    // Indexed triangles, three indices each. A null texture draws the vertex colours.
    virtual void DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices,
                               int vertexCount, const int* indices, int indexCount) = 0;
    // Limits the following draws to `rect`; nullopt draws everywhere again. Callers flush their
    // batches first. Devices that cannot clip ignore it.
    virtual void SetClipRect(std::optional<ClipRect> rect) { (void)rect; }
    // Called once the frame's draws are issued: releases device copies of textures that are gone.
    virtual void EndFrame() {}
    // Copies a texture's pixels to the device ahead of the draw that needs them (nothing is drawn),
    // so that a frame with many new pictures does not pay for every copy at once.
    virtual void Upload(const std::shared_ptr<Texture>& texture) { (void)texture; }

    // What has been drawn so far this frame, as an RGBA32 texture, or nullptr with `error`.
    virtual std::shared_ptr<Texture> ReadPixels(std::string& error) = 0;

    // Draw calls issued since the last ResetStats(); for benchmarks and tests.
    int drawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }

protected:
    int _drawCalls = 0;
};

}  // namespace engine
