// Room 44: a stone push button under the panel, turning the ring of its `type`. Pressed while the
// panel takes presses, it plays "Stone" and sinks to local y `downPositionY` in MOVE_TIME s;
// released, it comes back up to local y UP_Y in MOVE_TIME s and, if it went down and the panel still
// takes presses, turns its ring.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level044/level044_controller.hpp"

namespace Game::Levels::Level044 {

class Level044Button : public CacheBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 0.13f;
    static constexpr float UP_Y = -3.8f;
    static constexpr const char* PRESS_SOUND = "Stone";

    float downPositionY = -3.95f;
    engine::Weak<Level044Controller> controller;
    Level044Controller::CircleType type = Level044Controller::CircleType::Left;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    bool _pushed = false;
};

}  // namespace Game::Levels::Level044
