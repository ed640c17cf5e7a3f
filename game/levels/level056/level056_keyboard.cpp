#include "game/levels/level056/level056_keyboard.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level056 {

ROOMLOCK_REGISTER_COMPONENT(Level056Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level056Keyboard::_hint);
});

void Level056Keyboard::Start() {
    CacheBehaviour::Start();
    // The keypad this room placed: the one below the room's root (a keypad of a room still leaving
    // is not ours).
    if (!keyboard) {
        if (auto* room = gameObject().GetComponentInParent<LevelController>())
            keyboard = room->gameObject().GetComponentInChildren<Components::KeyboardController>(true);
    }
}

void Level056Keyboard::OnEnable() {
    CacheBehaviour::OnEnable();
    _events.Subscribe();
}

void Level056Keyboard::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void Level056Keyboard::OnPointerClick(const engine::PointerEventData&) {
    if (_opened) return;
    Components::KeyboardController* pad = keyboard.Get();
    if (!pad) return;
    pad->Show();
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

void Level056Keyboard::OnKeyboardHide(KeyboardHideEvent&) {
    if (_opened) return;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Level056Keyboard::OnKeyboardSuccess(KeyboardSuccessEvent&) {
    if (_opened) return;
    _opened = true;
    MarkHintSolved(_hint);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    OpenLevelDoor();
    SetEnabled(false);
}

void Level056Keyboard::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level056
