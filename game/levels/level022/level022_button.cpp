/*
 * Shows a button's state through its colour and collider, while the controller decides which state
 * that is. A tap goes to the controller's Press, which calls back into TurnOn, TurnOff or, at the
 * end of the sequence, Disable.
 */
#include "game/levels/level022/level022_button.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/levels/level022/level022_controller.hpp"

namespace Game::Levels::Level022 {

ROOMLOCK_REGISTER_COMPONENT_AS(Level021Button, "Level022.Level021Button", [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("colorOn", &Level021Button::colorOn);
    t.Field("colorOff", &Level021Button::colorOff);
    t.Field("controller", &Level021Button::controller);
    t.Field("_hint", &Level021Button::_hint);
});

// Starts in the off colour to match the model, in which no button is lit at first.
void Level021Button::Start() {
    CacheBehaviour::Start();
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetColor(colorOff);
}

void Level021Button::OnPointerClick(const engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (Level021Controller* owner = controller.Get()) owner->Press(*this);
}

void Level021Button::TurnOn() {
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetColor(colorOn);
    // A lit button takes no taps until TurnOff gives it its collider back; the model ignores
    // presses on it as well.
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

void Level021Button::TurnOff() {
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetColor(colorOff);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

// Leaves the colour alone, so the buttons lit by the sequence stay lit at the end.
void Level021Button::Disable() {
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

}  // namespace Game::Levels::Level022
