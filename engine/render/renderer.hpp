// Base of every component the scene renderer draws (sprites here; text and other kinds later):
// its place in 2D draw order and its named material properties. While enabled on an active object
// it is registered with the world's SceneRenderer, which sorts and draws it each frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/sorting.hpp"

namespace engine {

class Camera;
class RenderBatcher;
class RenderDevice;

// What a renderer needs to draw for one camera.
class RasterDeferral;

struct RenderContext {
    RenderDevice& device;
    RenderBatcher& batcher;
    const Camera& camera;
    Mat4 worldToDevice;       // world point to device pixels (top-left origin)
    float pixelsPerUnit = 0;  // device pixels per world unit at this camera's zoom
    int width = 0;            // output size in pixels
    int height = 0;
    RasterDeferral* rasters = nullptr;  // set while a scene is prepared out of sight
};

class Renderer : public Component, public ISortedRenderer {
public:
    int sortingLayer() const override { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int sortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Material properties. Get/SetPropertyBlock copy the whole set; the shortcuts edit it in place.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _properties = block; }
    const MaterialPropertyBlock& propertyBlock() const { return _properties; }
    void SetFloat(const std::string& name, float value) { _properties.SetFloat(name, value); }
    float GetFloat(const std::string& name, float fallback = 0) const { return _properties.GetFloat(name, fallback); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        _properties.SetTexture(name, std::move(texture));
    }

    // Issues this renderer's triangles for one camera.
    virtual void Draw(RenderContext& context) = 0;

    // Registration; subclasses that need these hooks use OnRendererEnable / OnRendererDisable.
    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend class SceneRenderer;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    MaterialPropertyBlock _properties;
    std::uint64_t _serial = 0;  // registration order: the last tie-break of draw order
    int _slot = -1;             // index in the scene renderer's list
};

}  // namespace engine
