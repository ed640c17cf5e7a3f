// A source of pointer hits. The event system asks its raycasters in ascending raycastOrder(), and
// the first hit of the first raycaster that finds anything is what the pointer is over. Interface
// canvases come first (RAYCAST_ORDER_INTERFACE and nearby values; a canvas drawn on top of another
// uses a lower value); the built-in 2D collider raycaster uses RAYCAST_ORDER_COLLIDERS_2D.
//
// Register with EventSystem::AddRaycaster (from OnEnable, say) and leave with RemoveRaycaster. A
// raycaster that is also a Component is skipped while it is not active and enabled, and forgotten
// once it is destroyed, so a forgotten RemoveRaycaster cannot leave a dangling entry.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/raycast_result.hpp"

namespace engine {

inline constexpr int RAYCAST_ORDER_INTERFACE = 0;
inline constexpr int RAYCAST_ORDER_COLLIDERS_2D = 1000;

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual int raycastOrder() const = 0;
    // Appends what lies under the screen point (pixels, origin bottom left), topmost first.
    virtual void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) = 0;
};

}  // namespace engine
