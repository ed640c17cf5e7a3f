/*
 * Adds two reactions to the shared drag behaviour: a press halts movement already running on the
 * drag target, and dragging marks the hint.
 */
#include "game/levels/level041/level041_chest.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level041 {

ROOMLOCK_REGISTER_COMPONENT(Level041Chest, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level041Chest::_hint);
});

void Level041Chest::OnPointerDownEvent() {
    // A tween left running would go on moving the target against the finger.
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

void Level041Chest::OnDragEvent() { MarkHintSolved(_hint); }

void Level041Chest::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level041
