// The hint registry of the room now loaded, or none (menu, between rooms, a room without hints).
// Rooms' HintsController sets it when enabled and clears it when disabled.
#pragma once

#include "engine/scene/object.hpp"

namespace Game::Hints {

class HintsController;

class HintsContext {
public:
    static HintsController* hintsController() { return _controller.Get(); }
    static void SetHintsController(HintsController* controller) { _controller = controller; }

private:
    static inline engine::Weak<HintsController> _controller;
};

}  // namespace Game::Hints
