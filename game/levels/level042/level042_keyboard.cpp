#include "game/levels/level042/level042_keyboard.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level042 {

ROOMLOCK_REGISTER_COMPONENT(Level042Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("magnifier", &Level042Keyboard::magnifier);
    t.Field("lens", &Level042Keyboard::lens);
    t.Field("_hint", &Level042Keyboard::_hint);
});

void Level042Keyboard::Start() {
    CacheBehaviour::Start();
    // The keypad this room placed: the one below the room's root.
    if (!keyboard) {
        if (auto* room = gameObject().GetComponentInParent<LevelController>())
            keyboard = room->gameObject().GetComponentInChildren<Components::KeyboardController>(true);
    }
}

void Level042Keyboard::OnEnable() {
    CacheBehaviour::OnEnable();
    _events.Subscribe();
}

void Level042Keyboard::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void Level042Keyboard::OnPointerClick(const engine::PointerEventData&) {
    if (_opened) return;
    Components::KeyboardController* pad = keyboard.Get();
    if (!pad) return;
    pad->Show();
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

void Level042Keyboard::OnKeyboardHide(KeyboardHideEvent&) {
    if (_opened) return;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Level042Keyboard::OnKeyboardSuccess(KeyboardSuccessEvent&) {
    if (_opened) return;
    _opened = true;
    MarkHintSolved(_hint);
    OpenLevelDoor();
    // Used up: out of the bar (wherever it sits) and out of the player's hand.
    if (Items::Entity* item = magnifier.Get()) item->Use(true);
    if (engine::GameObject* held = lens.Get()) held->SetActive(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    SetEnabled(false);
}

void Level042Keyboard::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("magnifier", magnifier);
}

}  // namespace Game::Levels::Level042
