// Room 30: one of the two stones, red or blue. Pressed ("Button") it sinks to `downPosition`'s y
// and starts a press of its colour (purple when the other stone is held already); released it
// rises to `upPosition`'s y and the press in progress is counted, once.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level030/level030_controller.hpp"

namespace Game::Levels::Level030 {

class Level030StoneButton : public CacheBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 0.13f;

    engine::Vec3 downPosition{};
    engine::Vec3 upPosition{};
    Level030Controller::PuzzleColor color = Level030Controller::PuzzleColor::Red;
    engine::Weak<Level030Controller> controller;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

private:
    void MoveTo(float y);
    engine::TweenHandle _move;
};

}  // namespace Game::Levels::Level030
