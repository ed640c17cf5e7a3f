// Room 32: the spring and its indicator (this object's transform). It holds the clockwork gate's
// model: the handle winds it (Refill), stops it when pressed again (Stop) and lets it run down when
// released (Activate). While it runs, every frame steps the model with whether the drive gear is
// held at the top, turns the gears and moves the gate through `gear`, and keeps the indicator
// between `minPosition` (empty; taken from where the indicator starts) and `maxPosition` (full).
// When it has run down the gear stops and the gate drops unless it is up.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/puzzles/wind_up_gate.hpp"

namespace Game::Levels::Level032 {

class Level032Gear;

class Level032Power : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level032Gear> gear;
    engine::Vec3 minPosition{};
    engine::Vec3 maxPosition{};

    void Awake() override;
    void Update() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    void Activate();
    void Stop();
    // Adds `value` to the charge (kept within 0..1) and moves the indicator.
    void Refill(float value);

    float currentValue() const { return _model.charge(); }
    bool running() const { return _model.running(); }
    const Puzzles::WindUpGateModel& model() const { return _model; }

private:
    void PlaceIndicator();
    Puzzles::WindUpGateModel _model;
};

}  // namespace Game::Levels::Level032
