/*
 * Passes the press, turning and release of the crank on to a Level032Power, which owns the charge.
 * The power is reached through a weak reference, and each hook does nothing when that is empty.
 */
#include "game/levels/level032/level032_handle.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level032/level032_power.hpp"

namespace Game::Levels::Level032 {

ROOMLOCK_REGISTER_COMPONENT(Level032Handle, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("_hint", &Level032Handle::_hint);
    t.Field("powerController", &Level032Handle::powerController);
});

void Level032Handle::OnPointerDownEvent() {
    if (Level032Power* power = powerController.Get()) power->Stop();
}

void Level032Handle::OnRotateEvent() {
    // With a frame of 0.02 s, one event adds 0.5 x 0.02 = 0.01 to the charge.
    if (Level032Power* power = powerController.Get()) power->Refill(WIND_RATE * world().time().deltaTime);
}

void Level032Handle::OnPointerUpEvent() {
    Level032Power* power = powerController.Get();
    if (!power) return;
    // A release with the spring still empty solves no hint, though Activate is called all the
    // same.
    if (power->currentValue() > 0) MarkHintSolved(_hint);
    power->Activate();
}

void Level032Handle::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("powerController", powerController);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level032
