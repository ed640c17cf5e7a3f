// Room 8: the lever beside the portcullis, turned by the finger (RotateBehaviour) and held. While
// it is held inside the angle window of Level008GateModel, every frame raises the `gate` (its local
// y) and the looping "Gate" sound runs; outside the window, or let go, the gate stays where it is
// and the sound stops. Let go, the lever springs back to 0 in 0.3 s. Once the gate is open (half a
// unit below maxGateY) the lever stops turning, the gate sound stops looping, the hint is solved
// and the door opens at once.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level008 {

class Level008Lever : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RETURN_TIME = 0.3f;
    static constexpr const char* GATE_SOUND = "Gate";

    engine::Weak<engine::Transform> gate;
    float minGateY = 0;
    float maxGateY = 0;
    engine::Weak<Hints::HintAdapter> _hint;

    void Update() override;
    void OnDisable() override;

    bool held() const { return _held; }
    bool solved() const { return _solved; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void StartGateSound();
    void StopGateSound();

    bool _held = false;
    bool _solved = false;
    engine::Weak<Managers::AudioManager::SoundController> _gateSound;
};

}  // namespace Game::Levels::Level008
