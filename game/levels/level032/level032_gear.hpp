// Room 32: the drive gear, dragged up along its slot. While the spring runs it turns `gear` and its
// shadow; held at the top of the slot it meshes with `gateGear`, which turns the other way and lifts
// `gate` (one unit a second); at local y 4.8 the gate is up for good and the door opens at once.
// Let go, it falls back to the bottom of the slot in FALL_TIME s and takes no drag until it is
// there. The "Rotate" and "Gate" sounds follow the gears. A run that ends with the gate below the
// top drops it to local y 0 in DROP_TIME s (in-expo).
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/wind_up_gate.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level032 {

class Level032Gear : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FALL_TIME = 0.3f;
    static constexpr float DROP_TIME = 0.3f;
    static constexpr float STOPPED_SOUND_SPEED = -10.0f;

    engine::Weak<engine::Transform> gear;
    engine::Weak<engine::Transform> gearShadow;
    engine::Weak<engine::Transform> gateGear;
    engine::Weak<engine::Transform> gate;
    // Solved when the gate is up.
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // Whether the gear is held up in mesh with the gate's gear.
    bool AtTop() const;
    // One frame of the running spring: the model's step and the gate's height after it.
    void RotateGear(const Puzzles::WindUpGateModel::StepResult& step, float gateHeight);
    void Stop();
    void DropGate();

    bool levelComplete() const { return _levelComplete; }
    bool falling() const { return _falling; }

protected:
    void OnPointerUpEvent() override;

private:
    Managers::AudioManager::SoundController* TakeSound(const char* name);
    bool _levelComplete = false;
    bool _falling = false;
    bool _held = false;
    engine::Weak<Managers::AudioManager::SoundController> _rotateSoundController;
    engine::Weak<Managers::AudioManager::SoundController> _gateSoundController;
};

}  // namespace Game::Levels::Level032
