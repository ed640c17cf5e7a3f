// A room's keypad trigger: the plate, display or panel the player taps to enter the door code.
// Before the first frame it finds the room's keypad (the KeyboardController below the room's root: a
// keypad of a room still leaving is not ours) unless `keyboard` is set. A tap shows the keypad and
// switches the trigger's collider off; the keypad's hiding (KeyboardHideEvent) switches it on again.
// The right code (KeyboardSuccessEvent) solves the hint, leaves the collider off, opens the door,
// runs the room's own OnOpened() and stops the trigger. Events after that change nothing.
//
//   class Level056Keyboard : public LevelKeypadTrigger { ROOMLOCK_COMPONENT_NAME() };
//   class Level026Keyboard : public LevelKeypadTrigger {
//       ...
//   protected:
//       void OnOpened() override;   // raises the display
//   };
//
// Register the room's class with t.Base(engine::TypeTag<LevelKeypadTrigger>{}): `_hint` comes with it.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_subscriptions.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Levels {

class LevelKeypadTrigger : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Components::KeyboardController> keyboard;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // The hint is required (a step without one leaves the hint button stuck on it).
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool opened() const { return _opened; }

protected:
    // The room's own part once the door is open; nothing by default.
    virtual void OnOpened() {}

private:
    void OnKeyboardHide(KeyboardHideEvent& eventData);
    void OnKeyboardSuccess(KeyboardSuccessEvent& eventData);
    void SetColliderEnabled(bool value);

    LevelSubscriptions<LevelKeypadTrigger> _events{this, &LevelKeypadTrigger::OnKeyboardHide,
                                                   &LevelKeypadTrigger::OnKeyboardSuccess};
    bool _opened = false;
};

}  // namespace Game::Levels
