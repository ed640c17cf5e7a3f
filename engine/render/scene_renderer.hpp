// Draws the world: every camera in ascending depth (the first clears to its background colour),
// and for each camera every registered renderer on a layer it sees, in 2D draw order: sorting
// layer, then sorting order, then farther from the camera first (larger z draws earlier), then the
// order in which renderers were enabled. Runs in the world's Draw phase once a device is set.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class SceneRenderer : public System {
public:
    static constexpr int DRAW_PHASE_ORDER = 0;

    explicit SceneRenderer(World& world);
    ~SceneRenderer() override;

    // Where frames go; null stops drawing. The device must outlive its use here.
    void SetDevice(RenderDevice* device) { _device = device; }
    RenderDevice* device() const { return _device; }
    // While false, the Draw phase draws nothing (a minimised window).
    bool enabled = true;
    // Colour of a frame without any camera.
    Color noCameraColor{0, 0, 0, 1};

    // Draws one frame to the device now (the Draw phase calls this).
    void Render();

    // Renderers drawn in the last frame, summed over cameras.
    int renderedCount() const { return _renderedCount; }
    size_t registeredCount() const { return _renderers.size(); }

private:
    friend class Renderer;
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void RenderCamera(const Camera& camera, bool clear);

    struct Entry {
        int layer;
        int order;
        float distance;
        std::uint64_t serial;
        Renderer* renderer;
    };

    World& _world;
    RenderDevice* _device = nullptr;
    int _hook = 0;
    std::vector<Renderer*> _renderers;
    std::uint64_t _nextSerial = 1;
    std::vector<Entry> _entries;
    int _renderedCount = 0;
};

}  // namespace engine
