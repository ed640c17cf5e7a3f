/*
 * Joins the wind-up model to the scene. The handle's calls change the model, and Update turns each
 * model step into movement of the gear, the gate and the indicator. The charge is kept in the
 * model alone; the indicator is placed anew from it after every change made here.
 */
#include "game/levels/level032/level032_power.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/level032/level032_gear.hpp"

namespace Game::Levels::Level032 {

ROOMLOCK_REGISTER_COMPONENT(Level032Power, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("gear", &Level032Power::gear);
    t.Field("minPosition", &Level032Power::minPosition);
    t.Field("maxPosition", &Level032Power::maxPosition);
});

void Level032Power::Awake() {
    CacheBehaviour::Awake();
    // Overwrites any value the registered field was given before Awake.
    minPosition = _transform->localPosition();
}

void Level032Power::Update() {
    CacheBehaviour::Update();
    if (!_model.running()) return;
    Level032Gear* drive = gear.Get();
    // Without a gear the model still steps, as if not at the top, and the indicator still follows;
    // only the gear and gate calls are skipped.
    const auto step = _model.Step(world().time().deltaTime, drive && drive->AtTop());
    PlaceIndicator();
    if (!drive) return;
    drive->RotateGear(step, _model.gateHeight());
    if (step.ranDown) {
        drive->Stop();
        drive->DropGate();
    }
}

void Level032Power::Activate() {
    _model.ReleaseHandle();
}

void Level032Power::Stop() {
    // Read before PressHandle, which may change it, so that the gear is stopped only if the spring
    // was running.
    const bool wasRunning = _model.running();
    _model.PressHandle();
    if (wasRunning)
        if (Level032Gear* drive = gear.Get()) drive->Stop();
}

void Level032Power::Refill(float value) {
    // Wind is given a time, so the charge is divided by the charge wound per second.
    _model.Wind(value / Puzzles::WindUpGateModel::WIND_PER_SECOND);
    PlaceIndicator();
}

void Level032Power::PlaceIndicator() {
    _transform->SetLocalPosition(minPosition + (maxPosition - minPosition) * _model.charge());
}

void Level032Power::CheckConfiguration(engine::ConfigurationCheck& check) const { check.Require("gear", gear); }

}  // namespace Game::Levels::Level032
