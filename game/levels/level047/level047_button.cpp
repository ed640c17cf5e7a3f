/*
 * Passes a tap to the controller and shows the state the controller hands back through Show. The
 * button never switches itself, since one tap may also change its linked buttons. Lock ends its
 * part once the room is solved.
 */
#include "game/levels/level047/level047_button.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level047/level047_controller.hpp"

namespace Game::Levels::Level047 {

ROOMLOCK_REGISTER_COMPONENT(Level047Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level047Button::controller);
    t.Field("linkedButtons", &Level047Button::linkedButtons);
    t.Field("spriteStateOn", &Level047Button::spriteStateOn);
    t.Field("spriteStateOff", &Level047Button::spriteStateOff);
    t.Field("_hint", &Level047Button::_hint);
});

void Level047Button::OnPointerClick(const engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    Level047Controller* owner = controller.Get();
    // A refused tap must not mark the hint, so the result of Tap is checked first.
    if (!owner || !owner->Tap(*this)) return;
    MarkHintSolved(_hint);
}

void Level047Button::Show(bool on) {
    // Stored even when there is no renderer, because the lightning arcs read on() to decide
    // whether they burn.
    _on = on;
    if (engine::SpriteRenderer* renderer = spriteRenderer())
        renderer->SetSprite(on ? spriteStateOn.shared() : spriteStateOff.shared());
}

void Level047Button::Lock() {
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

}  // namespace Game::Levels::Level047
