// Room 24: a window's left or right button; a tap turns its `cell` on (left) or back (right).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level024 {

class Level024Cell;

class Level024Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level024Cell> cell;
    bool leftDirection = true;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels::Level024
