// Room 26: the stone display in front of the door. Tapped, it brings down the room's keypad and
// takes no taps while the keypad is shown; the keypad's hiding lets it be tapped again. The right
// code opens the door, ends the display's part and raises `displayTransform` to local y RAISED_Y
// in RAISE_TIME s.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_subscriptions.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Levels::Level026 {

class Level026Keyboard : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float RAISED_Y = 8.0f;
    static constexpr float RAISE_TIME = 1.0f;

    engine::Weak<Components::KeyboardController> keyboard;
    engine::Weak<engine::Transform> displayTransform;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool opened() const { return _opened; }

private:
    void OnKeyboardHide(KeyboardHideEvent& eventData);
    void OnKeyboardSuccess(KeyboardSuccessEvent& eventData);
    LevelSubscriptions<Level026Keyboard> _events{this, &Level026Keyboard::OnKeyboardHide, &Level026Keyboard::OnKeyboardSuccess};
    bool _opened = false;
};

}  // namespace Game::Levels::Level026
