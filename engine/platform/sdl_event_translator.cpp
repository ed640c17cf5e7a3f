/*
 * Converts one SDL event at a time into a pointer or key record and hands it to the matching sink,
 * if one is set. Positions depend on the sizes given to SetSizes, which start at 1x1, so those
 * must be set before events arrive and again after a resize. Between calls it remembers which
 * mouse buttons are held and which slot each touching finger owns.
 */
#include "engine/platform/sdl_event_translator.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Sizes are raised to at least 1 because FromWindow divides by the window size, and a window can
// report 0.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    _windowW = std::max(1, windowWidth);
    _windowH = std::max(1, windowHeight);
    _drawableW = std::max(1, drawableWidth);
    _drawableH = std::max(1, drawableHeight);
}

// Scales window units to drawable pixels and flips y. With a 540x960 window and a 1080x1920
// drawable both scales are 2, so the top left unit (0, 0) becomes (1, 1919).
Vec2 SdlEventTranslator::FromWindow(int x, int y) const {
    float sx = static_cast<float>(_drawableW) / static_cast<float>(_windowW);
    float sy = static_cast<float>(_drawableH) / static_cast<float>(_windowH);
    // Pixel centres; rows counted from the bottom.
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(_drawableH) - (static_cast<float>(y) + 0.5f) * sy};
}

// SDL gives touches as fractions of the window with y down, so no window size is needed. On a
// 1080x1920 drawable, (0.25, 0.25) becomes (270, 1440).
Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(_drawableW), (1.0f - y) * static_cast<float>(_drawableH)};
}

// Gives the slot a finger already has, or with `add` the lowest free one; -1 for an unknown finger
// without `add`. If fingers in slots 0 and 1 are down and the first lifts, the next new finger
// takes 0 while the other keeps 1.
int SdlEventTranslator::FingerSlot(std::int64_t finger, bool add) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    if (!add) return -1;
    int slot = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
    _fingers[finger] = slot;
    return slot;
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2. Further
// buttons just shift down by one, so SDL's 4 becomes 3.
static int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return button - 1;
    }
}

// True means the event was of a handled kind, even if it was dropped or its sink is empty.
bool SdlEventTranslator::Translate(const SDL_Event& event, const WindowEventSinks& sinks) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch itself comes too
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            int index = ButtonIndex(event.button.button);
            // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such
            // buttons are not remembered, though they still reach the sink.
            if (index >= 0 && index < 32) {
                if (down) _buttons |= 1u << index;
                else _buttons &= ~(1u << index);
            }
            if (sinks.pointer)
                sinks.pointer({down ? PointerPhase::Down : PointerPhase::Up, PointerSource::Mouse, index,
                               FromWindow(event.button.x, event.button.y), down});
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            // A move carries index 0 and counts as pressed while bit 0, the left button, is held.
            if (sinks.pointer)
                sinks.pointer({PointerPhase::Move, PointerSource::Mouse, 0, FromWindow(event.motion.x, event.motion.y),
                               (_buttons & 1u) != 0});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            bool down = event.type == SDL_FINGERDOWN;
            // Only a finger going down may claim a slot; moves and lifts must find an existing
            // one.
            int slot = FingerSlot(event.tfinger.fingerId, down);
            if (slot < 0) return true;  // a finger we never saw go down
            PointerPhase phase = down ? PointerPhase::Down : event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
            // The slot was read above, so the finger can be forgotten before the sink runs;
            // activeFingers() then no longer counts it.
            if (phase == PointerPhase::Up) _fingers.erase(event.tfinger.fingerId);
            if (sinks.pointer)
                sinks.pointer({phase, PointerSource::Touch, slot, FromNormalised(event.tfinger.x, event.tfinger.y),
                               phase != PointerPhase::Up});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = MapKey(event.key.keysym.sym, event.key.keysym.scancode);
            if (sinks.key) sinks.key({key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            return true;
        }
        default:
            return false;
    }
}

// Letters, digits, F1 to F12 and keypad 1 to 9 are runs of consecutive SDL codes, mapped by
// offset: SDLK_c lands two after KeyCode::A. KeyCode must keep these runs consecutive and in the
// same order.
KeyCode SdlEventTranslator::MapKey(std::int32_t sym, int scancode) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftCtrl;
        case SDLK_RCTRL: return KeyCode::RightCtrl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        // SDL places keypad 0 after keypad 9, so it cannot join the range above.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        default: break;
    }
    // Reached when the keycode matched nothing; the physical key can still identify Back.
    if (scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Back;
    return KeyCode::Unknown;
}

}  // namespace engine
