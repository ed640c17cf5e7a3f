// Room 56: the lock plate on the door. Tapped, it brings down the room's keypad and takes no taps
// while the keypad is shown; the keypad's hiding lets it be tapped again. The right code (the four
// digits of the easel's notes, in the order their pips count) opens the door and ends the plate's
// part: its collider stays off.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_subscriptions.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Levels::Level056 {

class Level056Keyboard : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    engine::Weak<Components::KeyboardController> keyboard;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool opened() const { return _opened; }

private:
    void OnKeyboardHide(KeyboardHideEvent& eventData);
    void OnKeyboardSuccess(KeyboardSuccessEvent& eventData);
    LevelSubscriptions<Level056Keyboard> _events{this, &Level056Keyboard::OnKeyboardHide, &Level056Keyboard::OnKeyboardSuccess};
    bool _opened = false;
};

}  // namespace Game::Levels::Level056
