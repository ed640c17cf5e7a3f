/*
 * Waits until all letters are placed, then shrinks their slots and opens the door after a delay.
 * CheckSlots acts once: _completed is set before the effects start.
 */
#include "game/levels/level027/level027_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level027/level027_letter.hpp"

namespace Game::Levels::Level027 {

ROOMLOCK_REGISTER_COMPONENT(Level027Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("letters", &Level027Controller::letters);
});

void Level027Controller::CheckSlots() {
    if (_completed) return;
    // A dead letter counts as not placed, so past this loop each reference can be used without a
    // check; an empty list passes.
    for (const auto& letter : letters)
        if (!letter || !letter->placed()) return;
    _completed = true;
    for (const auto& letter : letters)
        if (engine::Transform* slot = letter->slotLetter.Get())
            engine::tween::Scale(*slot, SHRINK_SCALE, SHRINK_TIME).WithEasing(engine::Easing::ExpoIn);
    // The wait runs alongside the shrink: the door opens 1 s after this point, 0.5 s after the
    // slots have finished.
    engine::StartRoutine(*this, OpenLater());
}

engine::Routine Level027Controller::OpenLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level027
