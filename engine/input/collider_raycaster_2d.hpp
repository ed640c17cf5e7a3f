// The built-in raycaster for the world: converts the screen point to the world with the main
// camera and reports the 2D colliders under it, topmost first. An object whose renderer implements
// ISortedRenderer sorts by its sorting layer, then its order (higher on top); an object without one
// counts as layer 0, order 0. Within equal layer and order the smaller world z is on top, and
// after that the collider enabled first. Only colliders on layers the camera draws (and in
// eventMask) are hit; one result per object.
#pragma once

#include "engine/input/raycaster.hpp"

namespace engine {

class World;

class ColliderRaycaster2D : public IRaycaster {
public:
    explicit ColliderRaycaster2D(World& world) : _world(world) {}

    unsigned eventMask = ~0u;  // layers that take pointer hits

    int raycastOrder() const override { return RAYCAST_ORDER_COLLIDERS_2D; }
    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) override;

private:
    World& _world;
};

}  // namespace engine
