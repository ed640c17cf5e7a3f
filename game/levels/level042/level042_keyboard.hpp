// Room 42: the keypad plate beside the door. Tapped, it brings down the room's keypad and takes no
// taps while the keypad is shown; the keypad's hiding lets it be tapped again. The right code opens
// the door, uses up the magnifier (its cell empties and the magnifier in the room is put away) and
// ends the plate's part.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/common/level_subscriptions.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Levels::Level042 {

class Level042Keyboard : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Components::KeyboardController> keyboard;
    engine::Weak<Items::Entity> magnifier;
    engine::Weak<engine::GameObject> lens;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool opened() const { return _opened; }

private:
    void OnKeyboardHide(KeyboardHideEvent& eventData);
    void OnKeyboardSuccess(KeyboardSuccessEvent& eventData);
    LevelSubscriptions<Level042Keyboard> _events{this, &Level042Keyboard::OnKeyboardHide, &Level042Keyboard::OnKeyboardSuccess};
    bool _opened = false;
};

}  // namespace Game::Levels::Level042
