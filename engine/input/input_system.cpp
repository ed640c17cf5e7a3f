/*
 * Buffers injected input and replays it once per frame, in arrival order. Queue checks each event
 * and stores it; a hook on the Input phase runs ProcessEvents, which clears the one-frame flags
 * and passes the batch to Handle. Handle updates the polled state first, then drives the
 * EventSystem for pointer events, then tells the watchers, so handlers and watchers that poll see
 * the event already applied.
 */
#include "engine/input/input_system.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"

namespace engine {

namespace {
bool IsFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
size_t Index(Key key) { return static_cast<size_t>(key); }
}  // namespace

InputSystem::InputSystem(World& world) : _world(world) {
    // The hook captures this, so the destructor has to remove it, and the world must outlive this
    // system.
    _hookId = _world.AddPhaseHook(FramePhase::Input, 0, [this] { ProcessEvents(); });
}

InputSystem::~InputSystem() { _world.RemovePhaseHook(_hookId); }

EventSystem& InputSystem::eventSystem() { return _world.GetSystem<EventSystem>(); }

void InputSystem::Queue(Kind kind, Vec2 position, Key key) {
    static const char* const NAMES[] = {"pointer down", "pointer move", "pointer up"};
    // Both range tests depend on the order of Kind: the three pointer kinds come first, which also
    // makes the kind a valid index into NAMES.
    if (kind <= Kind::PointerUp && !IsFinite(position)) {
        Log::Error(std::string("Input: ") + NAMES[static_cast<int>(kind)] + " at a position that is not a finite number; ignored");
        return;
    }
    // Handle indexes the key arrays without a check of its own, so an out-of-range key must be
    // stopped here.
    if (kind >= Kind::KeyDown && !IsValidKey(key)) {
        Log::Error("Input: key event for an unknown key (" + std::to_string(static_cast<int>(key)) + "); ignored");
        return;
    }
    _queue.push_back({kind, position, key});
}

void InputSystem::InjectPointerDown(Vec2 p) { Queue(Kind::PointerDown, p, Key::None); }
void InputSystem::InjectPointerMove(Vec2 p) { Queue(Kind::PointerMove, p, Key::None); }
void InputSystem::InjectPointerUp(Vec2 p) { Queue(Kind::PointerUp, p, Key::None); }
void InputSystem::InjectKeyDown(Key key) { Queue(Kind::KeyDown, {}, key); }
void InputSystem::InjectKeyUp(Key key) { Queue(Kind::KeyUp, {}, key); }

bool InputSystem::IsKeyHeld(Key key) const { return IsValidKey(key) && _held[Index(key)]; }
bool InputSystem::KeyWentDown(Key key) const { return IsValidKey(key) && _down[Index(key)]; }
bool InputSystem::KeyWentUp(Key key) const { return IsValidKey(key) && _up[Index(key)]; }

int InputSystem::AddWatcher(std::function<void(const Event&)> watcher) {
    _watchers.emplace_back(++_nextWatcher, std::move(watcher));
    return _nextWatcher;
}

void InputSystem::RemoveWatcher(int id) {
    std::erase_if(_watchers, [id](const auto& w) { return w.first == id; });
}

void InputSystem::Tell(Kind kind, Vec2 position, Key key) {
    if (_watchers.empty()) return;
    const Event e{kind, position, key};
    for (size_t i = 0; i < _watchers.size(); ++i) _watchers[i].second(e);
}

void InputSystem::ProcessEvents() {
    // Only the one-frame flags are reset; _held and _pointerHeld carry over. A key pressed and
    // released in the same batch ends with both went-down and went-up true and held false.
    _down.fill(false);
    _up.fill(false);
    _anyKeyDown = false;
    _pointerDown = false;
    _pointerUp = false;
    // Handlers may inject more input; that belongs to the next frame.
    std::vector<Event> events = std::move(_queue);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before
    // handlers can queue into it.
    _queue.clear();
    for (const Event& e : events) Handle(e);
}

void InputSystem::Handle(const Event& e) {
    switch (e.kind) {
        case Kind::KeyDown:
            if (_held[Index(e.key)]) return;
            _held[Index(e.key)] = _down[Index(e.key)] = true;
            _anyKeyDown = true;
            Tell(Kind::KeyDown, {}, e.key);
            return;
        case Kind::KeyUp:
            if (!_held[Index(e.key)]) return;
            _held[Index(e.key)] = false;
            _up[Index(e.key)] = true;
            Tell(Kind::KeyUp, {}, e.key);
            return;
        case Kind::PointerDown:
            if (_pointerHeld) {
                Log::Warning("Input: pointer down while the pointer is already down; handled as a move");
                _pointerPosition = e.position;
                // Going through PointerMove keeps the first press's position and targets;
                // PointerDown would overwrite them.
                eventSystem().PointerMove(e.position);
                Tell(Kind::PointerMove, e.position, Key::None);
                return;
            }
            _pointerPosition = e.position;
            _pointerHeld = _pointerDown = true;
            eventSystem().PointerDown(e.position);
            Tell(Kind::PointerDown, e.position, Key::None);
            return;
        case Kind::PointerMove:
            _pointerPosition = e.position;
            eventSystem().PointerMove(e.position);
            Tell(Kind::PointerMove, e.position, Key::None);
            return;
        case Kind::PointerUp:
            _pointerPosition = e.position;
            if (!_pointerHeld) {
                eventSystem().PointerMove(e.position);
                Tell(Kind::PointerMove, e.position, Key::None);
                return;
            }
            // Cleared before the handlers run: during OnPointerUp pointerHeld() is already false,
            // while the event system's isPressed() stays true until its PointerUp ends.
            _pointerHeld = false;
            _pointerUp = true;
            eventSystem().PointerUp(e.position);
            Tell(Kind::PointerUp, e.position, Key::None);
            return;
    }
}

}  // namespace engine
