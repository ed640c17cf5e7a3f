// Turns SDL's mouse, touch and keyboard events into the engine's plain records (window_events.hpp):
// pixel positions of the drawable area with the origin at the bottom left, y up. Mouse events that
// SDL makes up from touches (and touches made up from the mouse) are dropped, so each press
// arrives once.
#pragma once

#include <cstdint>
#include <map>

#include "engine/platform/window_events.hpp"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
public:
    // The window in SDL's units and its drawable area in pixels (they differ on high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Sends a pointer or key event to its sink; false for events of other kinds.
    bool Translate(const SDL_Event& event, const WindowEventSinks& sinks);

    static KeyCode MapKey(std::int32_t sdlKeycode, int sdlScancode);

    int activeFingers() const { return static_cast<int>(_fingers.size()); }

private:
    Vec2 FromWindow(int x, int y) const;
    Vec2 FromNormalised(float x, float y) const;
    int FingerSlot(std::int64_t finger, bool add);

    int _windowW = 1, _windowH = 1, _drawableW = 1, _drawableH = 1;
    std::uint32_t _buttons = 0;  // mouse buttons held, bit per button index
    std::map<std::int64_t, int> _fingers;
};

}  // namespace engine
