// Effects that must show over the interface: a hint circle on an inventory cell. The bar is on a
// screen-space canvas, which draws after every camera, so an effect among the room's sprites would
// be hidden under it. Objects on LAYER are left out of every camera's own pass and drawn instead
// right after the interface canvases, through the main camera (same sorting rules as the scene:
// sorting layer, order, then farther first).
//
// The first use of the system (World::GetSystem<OverInterfaceLayer>) sets this up for its world;
// Lift() moves an object and everything below it onto the layer.
#pragma once

#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace Game::Hints {

class OverInterfaceLayer : public engine::System {
public:
    static constexpr int LAYER = 30;
    // After the scene (0) and the interface canvases (100).
    static constexpr int DRAW_PHASE_ORDER = 200;

    explicit OverInterfaceLayer(engine::World& world);
    ~OverInterfaceLayer() override;

    // Puts `object` and its descendants on LAYER (and makes sure the world has the system).
    static void Lift(engine::GameObject& object);

    // Renderers drawn over the interface in the last frame.
    int drawnCount() const { return _drawn; }

private:
    void HideFromCameras();
    void Draw();

    engine::World& _world;
    int _beforeScene = 0;
    int _afterInterface = 0;
    int _drawn = 0;
    std::vector<engine::Renderer*> _order;
};

}  // namespace Game::Hints
