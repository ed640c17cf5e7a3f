// Room 33: a button beside a signal's scale. While it is held the signal moves SPEED units a second
// towards `direction` (-1 left, +1 right), the "Tune" hum sounds and the button sits pressed in;
// every step the controller checks the panel. Disabled (the panel solved), it lets go.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level033 {

class Level033Controller;
class Level033Signal;

class Level033Button : public CacheBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float PRESSED_SCALE = 0.9f;

    engine::Weak<Level033Signal> signal;
    engine::Weak<Level033Controller> controller;
    int direction = 1;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool held() const { return _held; }

private:
    void LetGo();
    bool _held = false;
    engine::Vec3 _restScale{1, 1, 1};
    engine::Weak<Managers::AudioManager::SoundController> _tuneSound;
};

}  // namespace Game::Levels::Level033
