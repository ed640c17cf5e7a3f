/*
 * Links the room's keypad to its door. Start finds the keypad, a tap shows it, and the keypad's
 * own events come back through handlers that listen while the component is enabled. The collider
 * is off while the keypad is up, so the trigger takes no second tap. _opened is the shared guard:
 * once it is set, the tap, hide and success handlers return at once.
 */
#include "game/levels/common/level_keypad_trigger.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels {

ROOMLOCK_REGISTER_COMPONENT(LevelKeypadTrigger, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &LevelKeypadTrigger::_hint);
});

void LevelKeypadTrigger::Start() {
    CacheBehaviour::Start();
    if (!keyboard) {
        if (auto* room = gameObject().GetComponentInParent<LevelController>())
            keyboard = room->gameObject().GetComponentInChildren<Components::KeyboardController>(true);
    }
}

void LevelKeypadTrigger::OnEnable() {
    CacheBehaviour::OnEnable();
    _events.Subscribe();
}

void LevelKeypadTrigger::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void LevelKeypadTrigger::OnPointerClick(const engine::PointerEventData&) {
    if (_opened) return;
    Components::KeyboardController* pad = keyboard.Get();
    if (!pad) return;
    pad->Show();
    SetColliderEnabled(false);
}

void LevelKeypadTrigger::OnKeyboardHide(KeyboardHideEvent&) {
    if (_opened) return;
    SetColliderEnabled(true);
}

void LevelKeypadTrigger::OnKeyboardSuccess(KeyboardSuccessEvent&) {
    if (_opened) return;
    // Set before the calls below: a hide event that arrives while the door opens would otherwise
    // switch the collider on again and let the player reopen the keypad.
    _opened = true;
    MarkHintSolved(_hint);
    SetColliderEnabled(false);
    OpenLevelDoor();
    OnOpened();
    SetEnabled(false);
}

void LevelKeypadTrigger::SetColliderEnabled(bool value) {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(value);
}

void LevelKeypadTrigger::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels
