// One object found under a screen point by a raycaster.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct RaycastResult {
    Weak<GameObject> gameObject;  // the object hit (empty: nothing)
    Vec3 worldPosition{};         // the world point of the hit
    Vec2 screenPosition{};        // where the ray was cast, pixels
    float distance = 0;           // from the camera along its view, world units (0 for interface hits)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int raycastOrder = 0;         // of the raycaster that found it

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
