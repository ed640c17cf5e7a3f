/*
 * Draws one object layer in a separate pass after the interface. Two hooks in the Draw phase share
 * the work: the first takes the layer out of the cameras' masks before the scene is drawn, the
 * second collects the layer's renderers, sorts them and draws them with the main camera's
 * matrices. Lift puts objects on the layer and fetches the system, so callers need no setup of
 * their own.
 */
#include "game/hints/over_interface_layer.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/render_batcher.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/transform.hpp"

namespace Game::Hints {

OverInterfaceLayer::OverInterfaceLayer(engine::World& world) : _world(world) {
    _beforeScene = world.AddPhaseHook(engine::FramePhase::Draw, engine::SceneRenderer::DRAW_PHASE_ORDER - 1,
                                      [this] { HideFromCameras(); });
    _afterInterface = world.AddPhaseHook(engine::FramePhase::Draw, DRAW_PHASE_ORDER, [this] { Draw(); });
}

OverInterfaceLayer::~OverInterfaceLayer() {
    // Both hooks capture `this`, so they must be gone before the object is.
    _world.RemovePhaseHook(_beforeScene);
    _world.RemovePhaseHook(_afterInterface);
}

void OverInterfaceLayer::Lift(engine::GameObject& object) {
    // Called for its side effect: without the system the lifted objects would get no pass of their
    // own over the interface.
    object.world().GetSystem<OverInterfaceLayer>();
    object.SetLayer(LAYER);
    for (engine::Transform* child : object.transform().children()) Lift(child->gameObject());
}

void OverInterfaceLayer::HideFromCameras() {
    // Repeated every frame, so that a camera added later, or one whose mask was set again, loses
    // the layer's bit as well.
    for (engine::Camera* camera : _world.FindObjectsOfType<engine::Camera>()) camera->cullingMask &= ~(1u << LAYER);
}

void OverInterfaceLayer::Draw() {
    // Reset before the early returns, so a frame in which nothing is drawn reports zero.
    _drawn = 0;
    engine::SceneRenderer* scene = _world.FindSystem<engine::SceneRenderer>();
    if (!scene || !scene->enabled || !scene->device()) return;
    engine::Camera* camera = engine::Camera::Main(_world);
    if (!camera) return;
    engine::RenderDevice& device = *scene->device();
    const int width = device.outputWidth();
    const int height = device.outputHeight();
    if (width <= 0 || height <= 0) return;

    // A member only to reuse its storage. The raw pointers are refilled on each pass that gets
    // this far and must not be used outside it.
    _order.clear();
    for (engine::Renderer* r : _world.FindObjectsOfType<engine::Renderer>())
        if (r->enabled() && r->gameObject().layer() == LAYER) _order.push_back(r);
    if (_order.empty()) return;

    const engine::Mat4 view = camera->worldToCameraMatrix();
    // Depth along the camera's view: the matrix is indexed column first, so these terms are its
    // third row, and the sign is turned because the camera looks down negative z. A view z of -10
    // gives a distance of 10.
    auto distance = [&view](const engine::Renderer* r) {
        const engine::Vec3 p = r->transform().position();
        return -(view.m[0][2] * p.x + view.m[1][2] * p.y + view.m[2][2] * p.z + view.m[3][2]);
    };
    // Stable, so renderers equal in layer, order and distance keep the order in which they were
    // found.
    std::stable_sort(_order.begin(), _order.end(), [&](const engine::Renderer* a, const engine::Renderer* b) {
        if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return distance(a) > distance(b);
    });

    // For a 1920 by 1080 output, x from -1 to 1 becomes 0 to 1920, and y from 1 to -1 becomes 0 to
    // 1080.
    engine::Mat4 toDevice;  // clip space (-1..1, y up) to device pixels (y down)
    toDevice.m[0][0] = static_cast<float>(width) * 0.5f;
    toDevice.m[3][0] = static_cast<float>(width) * 0.5f;
    toDevice.m[1][1] = -static_cast<float>(height) * 0.5f;
    toDevice.m[3][1] = static_cast<float>(height) * 0.5f;
    engine::RenderBatcher batcher(device);
    // The scalar after the matrix is pixels per world unit: a height of 1080 with an orthographic
    // size of 5 gives 108. A size that is not positive gives 0 instead of a division by zero.
    engine::RenderContext context{device,
                                  batcher,
                                  *camera,
                                  toDevice * camera->projectionMatrix() * view,
                                  camera->orthographicSize > 0 ? static_cast<float>(height) / (2 * camera->orthographicSize) : 0,
                                  width,
                                  height};
    for (engine::Renderer* r : _order) {
        engine::World::Guard(r, "Draw", [&] { r->Draw(context); });
        ++_drawn;
    }
    // Flushed before the frame ends, so that what the batcher still holds is part of it.
    batcher.Flush();
    device.EndFrame();
}

}  // namespace Game::Hints
