// Pointer events for the world's objects: finds what the pointer is over through a list of
// raycasters (interface elements first, then 2D colliders) and sends press, release, click and
// drag events to the components that handle them.
//
// The rules rooms rely on:
//  - press: the pressed target is the nearest object, from the hit object up its parents, with a
//    component that handles down or click; it gets down. The drag target is the nearest object up
//    from the hit that handles drag (IDragHandler).
//  - moving at least dragThreshold pixels from the press position begins a drag (when there is a
//    drag target): it gets begin drag, then drag on this and every later move. If the drag target
//    is not the pressed target, the pressed target gets up at once and can no longer be clicked.
//  - release: up goes to the pressed target; click goes to it when the nearest click handler up
//    from the release hit is that same object (also after a drag it handled itself: the event then
//    says it is dragging); then end drag goes to the drag target.
// Events are delivered by InputSystem during the input phase; inject input there.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/collider_raycaster_2d.hpp"
#include "engine/input/pointer_event_data.hpp"
#include "engine/input/raycaster.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class EventSystem : public System {
public:
    explicit EventSystem(World& world);

    // Pixels the pointer must move from the press before a drag begins; below 0 counts as 0.
    // The game sets it from the screen's density.
    int dragThreshold = 10;

    // See raycaster.hpp. Adding one twice has no effect.
    void AddRaycaster(IRaycaster& raycaster);
    void RemoveRaycaster(IRaycaster& raycaster);
    // Everything under the screen point: raycasters in order, each topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPosition);
    // The topmost hit, or an invalid result.
    RaycastResult Raycast(Vec2 screenPosition);

    ColliderRaycaster2D& colliderRaycaster() { return _colliders; }
    // The gesture in progress (or the last one).
    const PointerEventData& pointer() const { return _pointer; }
    bool isPressed() const { return _pressed; }

private:
    friend class InputSystem;
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);

    struct Entry {
        IRaycaster* raycaster;
        Weak<Component> owner;  // set when the raycaster is a component
        bool isComponent;
        int sequence;           // keeps equal orders in registration order
    };

    World& _world;
    ColliderRaycaster2D _colliders;
    std::vector<Entry> _raycasters;
    int _nextSequence = 0;
    PointerEventData _pointer;
    bool _pressed = false;
};

}  // namespace engine
