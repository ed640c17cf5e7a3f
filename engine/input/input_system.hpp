// Player input for one world. The window (and tests and walkthroughs, through exactly the same
// calls) injects pointer and key events; they queue up and are handled in order at the start of
// the next frame (FramePhase::Input): the polling state below changes and pointer events go to the
// world's EventSystem. Input injected while a frame runs waits for the next frame.
//
// Polling answers for the current frame: "went down" and "went up" hold from the input phase of the
// frame that handled the event until the next frame's input phase.
//
// Screen positions are pixels with the origin at the bottom left, y up.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class EventSystem;

class InputSystem : public System {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    // A press while the pointer is already down is reported and handled as a move. A release
    // without a press only moves the pointer. A release away from the last position moves there first.
    void InjectPointerDown(Vec2 screenPosition);
    void InjectPointerMove(Vec2 screenPosition);
    void InjectPointerUp(Vec2 screenPosition);
    // Repeats of a held key and releases of a key that is not held are ignored.
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    size_t pendingEventCount() const { return _queue.size(); }

    bool IsKeyHeld(Key key) const;
    bool KeyWentDown(Key key) const;
    bool KeyWentUp(Key key) const;
    bool anyKeyWentDown() const { return _anyKeyDown; }

    Vec2 pointerPosition() const { return _pointerPosition; }
    bool pointerHeld() const { return _pointerHeld; }
    bool pointerWentDown() const { return _pointerDown; }
    bool pointerWentUp() const { return _pointerUp; }

    EventSystem& eventSystem();

    // An event as it took effect: a press while held counts as a move, a release without a press
    // as a move, and ignored key events are not reported.
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vec2 position;
        Key key;
    };
    // Watchers of the player's input (the walkthrough recorder): called in the input phase after
    // each event has gone to the event system, so the event system's press and drag targets are
    // those of this event. Returns an id for RemoveWatcher.
    int AddWatcher(std::function<void(const Event&)> watcher);
    void RemoveWatcher(int id);

private:
    void Tell(Kind kind, Vec2 position, Key key);

    void Queue(Kind kind, Vec2 position, Key key);
    void ProcessEvents();
    void Handle(const Event& e);

    World& _world;
    int _hookId = 0;
    std::vector<Event> _queue;
    std::array<bool, KEY_COUNT> _held{};
    std::array<bool, KEY_COUNT> _down{};
    std::array<bool, KEY_COUNT> _up{};
    bool _anyKeyDown = false;
    Vec2 _pointerPosition{};
    bool _pointerHeld = false;
    bool _pointerDown = false;
    bool _pointerUp = false;
    std::vector<std::pair<int, std::function<void(const Event&)>>> _watchers;
    int _nextWatcher = 0;
};

}  // namespace engine
