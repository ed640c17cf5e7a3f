/*
 * Translates a window's key and pointer records into InputSystem calls, going from KeyCode to Key
 * through the key's name, with a few keys mapped by hand.
 */
#include "engine/platform/window_input_bridge.hpp"

#include <string>

#include "engine/input/input_system.hpp"
#include "engine/platform/sdl_window.hpp"

namespace engine {

std::optional<Key> KeyFromKeyCode(KeyCode code) {
    std::string name = KeyCodeName(code);
    // Number keys on the main row and on the keypad are the same digit to the game.
    for (const char* prefix : {"Alpha", "Keypad"}) {
        std::string p(prefix);
        // The length test admits one character after the prefix: "Alpha7" becomes "7", while
        // "KeypadEnter" falls through to its own case below.
        if (name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0) return KeyFromName(name.substr(p.size()));
    }
    if (code == KeyCode::KeypadEnter) return Key::Return;
    if (code == KeyCode::LeftCtrl) return Key::LeftControl;
    if (code == KeyCode::RightCtrl) return Key::RightControl;
    return KeyFromName(name);
}

// Replaces whatever pointer and key sinks were set. The lambdas hold `input` by reference, so it
// must outlive their use.
void ConnectWindowInput(SdlWindow& window, InputSystem& input) {
    window.sinks.pointer = [&input](const PointerEvent& e) {
        if (e.id != 0) return;
        switch (e.phase) {
            case PointerPhase::Down: input.InjectPointerDown(e.position); break;
            case PointerPhase::Move: input.InjectPointerMove(e.position); break;
            case PointerPhase::Up:
            // A cancelled touch also releases, otherwise the pointer would stay held down.
            case PointerPhase::Cancel: input.InjectPointerUp(e.position); break;
        }
    };
    window.sinks.key = [&input](const KeyEvent& e) {
        if (e.repeat) return;
        std::optional<Key> key = KeyFromKeyCode(e.key);
        if (!key) return;
        if (e.down) input.InjectKeyDown(*key);
        else input.InjectKeyUp(*key);
    };
}

}  // namespace engine
