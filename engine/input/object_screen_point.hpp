// Finding scene objects by path and the screen point a finger aims at to touch them. Used by the
// walkthrough runner and by tests that play through real input.
#pragma once

#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class World;

// The object at a '/'-separated path of names, the first name naming a root of the world (or, when
// no root has that name, any object of that name). Where several objects match, one active in the
// hierarchy wins over an inactive one, else the first in hierarchy order. Null when none matches.
GameObject* FindObjectByPath(const World& world, std::string_view path);

// Where a player touches the object, in screen pixels (origin bottom left): the centre of its
// RectTransform for interface objects, the centre of its 2D collider's bounds for world objects,
// else its world position; world points go through the main camera. False when the object is on no
// canvas (interface) or there is no camera (world).
bool ObjectScreenPoint(World& world, const GameObject& object, Vec2& screen);

// A world point (x, y) on the screen through the main camera, and back; false without a camera.
bool WorldToScreen2D(World& world, Vec2 worldPoint, Vec2& screen);
bool ScreenToWorld2D(World& world, Vec2 screen, Vec2& worldPoint);

}  // namespace engine
