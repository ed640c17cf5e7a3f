/*
 * Links the wall panel to the room's keypad: a tap shows the keypad, and its outcome comes back as
 * events on the shared bus. The panel listens only while it is enabled, with OnEnable and
 * OnDisable adding and removing the same two listeners. Its collider is off while the keypad is
 * up, so the panel can't be tapped again behind it.
 */
#include "game/levels/level020/level020_keyboard.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level020 {

ROOMLOCK_REGISTER_COMPONENT(Level020Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level020Keyboard::_hint);
    t.Field("telescope", &Level020Keyboard::telescope);
});

void Level020Keyboard::Start() {
    CacheBehaviour::Start();
    // The keypad the room's loader placed beside it; any in the scene when the room has none of its own.
    auto* keypad = _transform->root()->gameObject().GetComponentInChildren<Components::KeyboardController>(true);
    // The room's own keypad comes first, so that another one in the scene is not picked by
    // mistake.
    if (!keypad) keypad = world().FindObjectOfType<Components::KeyboardController>();
    _keyboard = engine::Weak<Components::KeyboardController>(keypad);
    // Without a keypad the room still runs, but taps on the panel do nothing.
    if (!_keyboard.Get()) engine::Log::Error("Level020Keyboard: the room has no keypad");
}

void Level020Keyboard::OnEnable() {
    CacheBehaviour::OnEnable();
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) {
        events->AddListener(this, &Level020Keyboard::OnKeyboardHide);
        events->AddListener(this, &Level020Keyboard::OnKeyboardSuccess);
    }
}

void Level020Keyboard::OnDisable() {
    // At scene teardown the bus may be gone already.
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) {
        // Must mirror OnEnable, or the bus would keep a listener for a disabled panel.
        events->RemoveListener(this, &Level020Keyboard::OnKeyboardHide);
        events->RemoveListener(this, &Level020Keyboard::OnKeyboardSuccess);
    }
    CacheBehaviour::OnDisable();
}

void Level020Keyboard::OnPointerClick(const engine::PointerEventData&) {
    if (!enabled()) return;
    Components::KeyboardController* keypad = _keyboard.Get();
    // Leaves before the collider is switched off: with no keypad shown, no hide event would follow
    // to switch it on again.
    if (!keypad) return;
    keypad->Show();
    SetColliderEnabled(false);
}

void Level020Keyboard::OnKeyboardHide(KeyboardHideEvent&) { SetColliderEnabled(true); }

void Level020Keyboard::OnKeyboardSuccess(KeyboardSuccessEvent&) {
    OpenLevelDoor();
    if (engine::Collider2D* scope = telescope.Get()) scope->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    // OnPointerClick checks this flag, so the solved panel ignores taps even if its collider is
    // on.
    SetEnabled(false);
}

void Level020Keyboard::SetColliderEnabled(bool value) {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(value);
}

}  // namespace Game::Levels::Level020
