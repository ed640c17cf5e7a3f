/*
 * Passes taps to the controller and shows what it is told to show. A button does not advance
 * itself: the controller steps its model, then calls back ShowValue and Press. `_index` records
 * the last symbol shown, while the model holds the state that decides the puzzle.
 */
#include "game/levels/level016/level016_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level016/level016_controller.hpp"

namespace Game::Levels::Level016 {

ROOMLOCK_REGISTER_COMPONENT(Level016Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("values", &Level016Button::values);
    t.Field("requiredIndex", &Level016Button::requiredIndex);
    t.Field("controller", &Level016Button::controller);
});

void Level016Button::OnPointerClick(const engine::PointerEventData&) {
    // The controller disables the buttons once the room is solved, and this drops a tap that still
    // gets through.
    if (!enabled()) return;
    if (Level016Controller* owner = controller.Get()) owner->OnButtonTapped(*this);
}

void Level016Button::ShowValue(int index) {
    if (index < 0 || index >= static_cast<int>(values.size())) return;
    _index = index;
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(values[static_cast<size_t>(index)].shared());
}

void Level016Button::Press() {
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    // A quick second tap can cut a punch short while the stone is shrunk, so full size is restored
    // before the next one starts.
    _transform->SetLocalScale({1, 1, 1});
    engine::tween::Punch(*_transform, engine::TransformChannel::Scale, {-0.12f, -0.12f, 0}, PUNCH_TIME, 1, 0.5f);
}

}  // namespace Game::Levels::Level016
