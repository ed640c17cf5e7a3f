// Feeds a window's pointer and key records into the input system, the same path that tests and
// walkthroughs inject into.
#pragma once

#include <optional>

#include "engine/input/key.hpp"
#include "engine/platform/window_events.hpp"

namespace engine {

class InputSystem;
class SdlWindow;

// The game's key for a window key code; empty for keys the game does not know.
std::optional<Key> KeyFromKeyCode(KeyCode code);

// Sets the window's pointer and key sinks. Only the primary button or first finger drives the pointer.
void ConnectWindowInput(SdlWindow& window, InputSystem& input);

}  // namespace engine
