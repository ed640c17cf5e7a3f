/*
 * Turns a sideways drag into one of two outcomes on release: the chest returns to the right end,
 * or it slides to the left end for good. Presses that land on the chest and drags that begin on
 * something in front of it end up in the same press and release events.
 */
#include "game/levels/level058/level058_chest.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058Chest, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level058Chest::_hint);
});

void Level058Chest::OnBeginDrag(const engine::PointerEventData& eventData) {
    if (_held || !isActiveAndEnabled()) return;
    // The press went to the padlock or the chain on the chest: start the slide from where it was.
    engine::PointerEventData press = eventData;
    press.position = eventData.pressPosition;
    OnPointerDown(press);
}

void Level058Chest::OnEndDrag(const engine::PointerEventData& eventData) {
    // `_held` is cleared on release, so a gesture whose release has already been handled isn't
    // released again here.
    if (_held) OnPointerUp(eventData);
}

void Level058Chest::OnPointerDownEvent() {
    _held = true;
    // Once the chest is on its final slide, a press must not stop that tween halfway.
    if (_slid) return;
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

void Level058Chest::OnPointerUpEvent() {
    _held = false;
    engine::Transform* target = dragTarget.Get();
    if (!target || _slid) return;
    using engine::tween::Axis;
    // At local x 0.31 the chest goes back; at exactly 0.3 it slides open.
    if (target->localPosition().x > SLIDE_AT) {
        engine::tween::MoveAxis(*target, Axis::X, horizontalLimits.y, RETURN_SECONDS, engine::tween::Space::Local);
        return;
    }
    _slid = true;
    SetEnabled(false);
    PlayLevelSound("Creak");
    MarkHintSolved(_hint);
    engine::tween::MoveAxis(*target, Axis::X, horizontalLimits.x, SLIDE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackOut);
}

void Level058Chest::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level058
