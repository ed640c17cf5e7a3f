// What a pointer handler learns about the gesture in progress.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/raycast_result.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct PointerEventData {
    Vec2 position{};       // screen position of this event, pixels, origin bottom left
    Vec2 delta{};          // movement since the previous event of this gesture (zero on press)
    Vec2 pressPosition{};  // screen position of the press
    bool dragging = false;          // a drag has begun (stays set through up, click and end drag)
    bool eligibleForClick = false;  // a release over the pressed target would click it

    RaycastResult pointerCurrentRaycast;  // what is under the pointer at this event
    RaycastResult pointerPressRaycast;    // what was under it at the press
    Weak<GameObject> pointerPress;        // the pressed target (empty once it lost the press)
    Weak<GameObject> pointerDrag;         // the drag target (the nearest drag handler from the press hit)

    // The world point of the current hit; (0, 0, 0) when the pointer is over nothing.
    Vec3 worldPosition() const { return pointerCurrentRaycast.worldPosition; }
};

}  // namespace engine
