// Room 20: the code panel beside the door. Before the first frame it finds the room's keypad
// (the KeyboardController that a KeyboardLoader placed). A tap shows the keypad and switches the
// panel's collider off until the keypad has gone again (KeyboardHideEvent). The right code
// (KeyboardSuccessEvent) opens the door, switches the telescope off (`telescope`), solves the hint
// and stops the panel.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Levels::Level020 {

class Level020Keyboard : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::Collider2D> telescope;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    Components::KeyboardController* keyboard() const { return _keyboard.Get(); }

private:
    void OnKeyboardHide(KeyboardHideEvent& event);
    void OnKeyboardSuccess(KeyboardSuccessEvent& event);
    void SetColliderEnabled(bool value);

    engine::Weak<Components::KeyboardController> _keyboard;
};

}  // namespace Game::Levels::Level020
