#include "game/levels/level026/level026_keyboard.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level026 {

ROOMLOCK_REGISTER_COMPONENT(Level026Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("displayTransform", &Level026Keyboard::displayTransform);
    t.Field("_hint", &Level026Keyboard::_hint);
});

void Level026Keyboard::Start() {
    CacheBehaviour::Start();
    // The keypad this room placed: the one below the room's root (a keypad of a room still leaving
    // is not ours).
    if (!keyboard) {
        if (auto* room = gameObject().GetComponentInParent<LevelController>())
            keyboard = room->gameObject().GetComponentInChildren<Components::KeyboardController>(true);
    }
}

void Level026Keyboard::OnEnable() {
    CacheBehaviour::OnEnable();
    _events.Subscribe();
}

void Level026Keyboard::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void Level026Keyboard::OnPointerClick(const engine::PointerEventData&) {
    if (_opened) return;
    Components::KeyboardController* pad = keyboard.Get();
    if (!pad) return;
    pad->Show();
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

void Level026Keyboard::OnKeyboardHide(KeyboardHideEvent&) {
    if (_opened) return;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Level026Keyboard::OnKeyboardSuccess(KeyboardSuccessEvent&) {
    if (_opened) return;
    _opened = true;
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    OpenLevelDoor();
    if (engine::Transform* display = displayTransform.Get())
        engine::tween::MoveAxis(*display, engine::tween::Axis::Y, RAISED_Y, RAISE_TIME, engine::tween::Space::Local);
    SetEnabled(false);
}

void Level026Keyboard::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level026
