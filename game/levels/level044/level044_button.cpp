/*
 * Passes a push on to the panel as one ring turn, made on release rather than on press. `_pushed`
 * links the two events, so a press the panel refused can't turn a ring later.
 */
#include "game/levels/level044/level044_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level044 {

ROOMLOCK_REGISTER_COMPONENT(Level044Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("downPositionY", &Level044Button::downPositionY);
    t.Field("controller", &Level044Button::controller);
    t.Field("type", &Level044Button::type);
});

void Level044Button::OnPointerDown(const engine::PointerEventData&) {
    Level044Controller* panel = controller.Get();
    if (!panel || panel->Blocked()) return;
    PlayLevelSound(PRESS_SOUND);
    // A rise still running from the last release would otherwise compete with the sinking for the
    // same local y.
    engine::tween::ManagerOf(*this).StopAll(transform());
    engine::tween::MoveAxis(transform(), engine::tween::Axis::Y, downPositionY, MOVE_TIME, engine::tween::Space::Local);
    _pushed = true;
}

void Level044Button::OnPointerUp(const engine::PointerEventData&) {
    // The way up needs no accepted press: it runs on every release, so the button can't be left
    // down when the panel becomes blocked meanwhile.
    engine::tween::ManagerOf(*this).StopAll(transform());
    engine::tween::MoveAxis(transform(), engine::tween::Axis::Y, UP_Y, MOVE_TIME, engine::tween::Space::Local);
    Level044Controller* panel = controller.Get();
    // Blocked is asked again because another button may have started a turn while this one was
    // held.
    if (_pushed && panel && !panel->Blocked()) panel->RotateCircle(type);
    _pushed = false;
}

void Level044Button::CheckConfiguration(engine::ConfigurationCheck& check) const { check.Require("controller", controller); }

}  // namespace Game::Levels::Level044
