/*
 * Turns one pointer's press, move and release into calls on components. A press raycasts, walks up
 * from the hit object to choose a press target and a drag target, and stores both as weak
 * references in _pointer; moves and the release work from those stored targets. The raycast merges
 * the registered raycasters' hits in order, and its first entry is what the pointer is over.
 * Handlers run between these steps and can change the scene, so targets are read again from their
 * weak references afterwards.
 */
#include "engine/input/event_system.hpp"

#include <algorithm>

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {

bool IsListening(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().isDestroying(); }

template <class H>
bool Handles(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<H*>(c.get()) && IsListening(*c)) return true;
    return false;
}

// The nearest object from `from` up its parents that has a listening H (or one of the alternative).
template <class H, class Alt = H>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        if (Handles<H>(go) || Handles<Alt>(go)) return &go;
    }
    return nullptr;
}

// Calls `call` on every listening H of `target`, in component order. Handlers may destroy anything.
template <class H, class F>
void Execute(GameObject* target, const char* what, F call) {
    if (!target) return;
    // Matching components are gathered before any is called, so a handler that adds or removes
    // components cannot disturb the walk over components(). The raw H pointer is used only after
    // its weak reference shows the component still exists.
    std::vector<std::pair<Weak<Component>, H*>> handlers;
    for (auto& c : target->components())
        if (auto* h = dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get(), h);
    for (auto& [weak, handler] : handlers) {
        Component* c = weak.Get();
        if (!c || !IsListening(*c)) continue;
        World::Guard(c, what, [&, h = handler] { call(*h); });
    }
}

}  // namespace

EventSystem::EventSystem(World& world) : _world(world), _colliders(world) { AddRaycaster(_colliders); }

void EventSystem::AddRaycaster(IRaycaster& raycaster) {
    // A component entry whose owner is gone does not count as a duplicate: a new raycaster may
    // have been allocated at the same address and must still be registered.
    for (auto& e : _raycasters)
        if (e.raycaster == &raycaster && (!e.isComponent || e.owner)) return;
    auto* component = dynamic_cast<Component*>(&raycaster);
    _raycasters.push_back({&raycaster, Weak<Component>(component), component != nullptr, _nextSequence++});
}

void EventSystem::RemoveRaycaster(IRaycaster& raycaster) {
    _raycasters.erase(std::remove_if(_raycasters.begin(), _raycasters.end(),
                                     [&](const Entry& e) { return e.raycaster == &raycaster; }),
                      _raycasters.end());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPosition) {
    // Destroyed component raycasters go; the order may have changed since the last cast.
    _raycasters.erase(std::remove_if(_raycasters.begin(), _raycasters.end(),
                                     [](const Entry& e) { return e.isComponent && !e.owner; }),
                      _raycasters.end());
    // Sorting and casting use a copy, so a raycaster that registers or removes one during its
    // Raycast does not invalidate this loop.
    std::vector<Entry> order = _raycasters;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        int oa = a.raycaster->raycastOrder(), ob = b.raycaster->raycastOrder();
        return oa != ob ? oa < ob : a.sequence < b.sequence;
    });
    std::vector<RaycastResult> hits;
    for (const Entry& e : order) {
        if (e.isComponent) {
            Component* owner = e.owner.Get();
            if (!owner || !owner->isActiveAndEnabled()) continue;
        }
        size_t first = hits.size();
        e.raycaster->Raycast(screenPosition, hits);
        for (size_t i = first; i < hits.size(); ++i) hits[i].raycastOrder = e.raycaster->raycastOrder();
    }
    hits.erase(std::remove_if(hits.begin(), hits.end(), [](const RaycastResult& r) { return !r.isValid(); }),
               hits.end());
    return hits;
}

RaycastResult EventSystem::Raycast(Vec2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    if (hits.empty()) {
        RaycastResult none;
        none.screenPosition = screenPosition;
        return none;
    }
    return hits.front();
}

void EventSystem::PointerDown(Vec2 position) {
    _pressed = true;
    PointerEventData& p = _pointer;
    p.position = position;
    p.delta = {};
    p.pressPosition = position;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pointerCurrentRaycast = Raycast(position);
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    // An object with only a click handler also becomes the press target; it gets no down call, but
    // PointerUp needs it to match against the release.
    GameObject* pressed = FindHandler<IPointerDownHandler, IPointerClickHandler>(hit);
    p.pointerPress = pressed;
    p.pointerDrag = FindHandler<IDragHandler>(hit);
    Execute<IPointerDownHandler>(pressed, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
}

void EventSystem::PointerMove(Vec2 position) {
    PointerEventData& p = _pointer;
    p.delta = position - p.position;
    p.position = position;
    if (!_pressed) return;
    if (p.delta == Vec2{}) return;
    p.pointerCurrentRaycast = Raycast(position);
    // With no drag target the threshold is never tested, so the press stays clickable however far
    // the pointer moves.
    if (!p.pointerDrag) return;

    if (!p.dragging) {
        float threshold = static_cast<float>(std::max(dragThreshold, 0));
        // Squared lengths are compared, which avoids a root. With dragThreshold 10, a move of (6,
        // 7) from the press gives 85 < 100 and waits, while (6, 8) gives 100 and begins the drag.
        if ((position - p.pressPosition).SqrLength() < threshold * threshold) return;
        p.dragging = true;
        Execute<IBeginDragHandler>(p.pointerDrag.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        GameObject* pressed = p.pointerPress.Get();
        if (pressed != p.pointerDrag.Get()) {
            // Someone else took the gesture: the pressed target lets go and cannot be clicked.
            p.eligibleForClick = false;
            // Emptied before the up call, so PointerUp later finds no pressed target and sends
            // neither a second up nor a click.
            p.pointerPress.Reset();
            Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        }
    }
    Execute<IDragHandler>(p.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::PointerUp(Vec2 position) {
    PointerEventData& p = _pointer;
    // A release at a new position first runs as a move, so a quick flick can still begin a drag
    // and withdraw the click before the release is judged.
    if (position != p.position) PointerMove(position);
    p.delta = {};
    p.position = position;
    p.pointerCurrentRaycast = Raycast(position);

    GameObject* pressed = p.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    pressed = p.pointerPress.Get();  // the up handler may have destroyed it
    GameObject* releasedOver = FindHandler<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.Get());
    if (pressed && pressed == releasedOver && p.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    // End drag comes after the press is cleared but before pointerDrag is, so its handlers see an
    // empty pointerPress and a set pointerDrag.
    if (p.dragging)
        Execute<IEndDragHandler>(p.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.pointerDrag.Reset();
    p.dragging = false;
    _pressed = false;
}

}  // namespace engine
