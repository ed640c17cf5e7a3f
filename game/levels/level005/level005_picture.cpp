/*
 * Turns one qualifying downward swipe into a timed fall. The press stores a start point, each drag
 * event is measured against it, and the first that passes starts a tween whose update callback
 * times the impact. `_dropped` and the disabled component keep the drop from starting twice.
 */
#include "game/levels/level005/level005_picture.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level005/level005_swipe.hpp"

namespace Game::Levels::Level005 {

ROOMLOCK_REGISTER_COMPONENT(Level005Picture, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level005Picture::_hint);
    t.Field("scratches", &Level005Picture::scratches);
});

void Level005Picture::OnPointerDown(const engine::PointerEventData& eventData) { _tapPosition = eventData.position; }

void Level005Picture::OnDrag(const engine::PointerEventData& eventData) {
    // The distance runs from the press, not from the previous drag event, so a slow swipe made of
    // many small moves still adds up.
    if (_dropped || !Level005Swipe::DropsPicture(eventData.position - _tapPosition)) return;
    _dropped = true;
    PlayLevelSound("Creak");
    SetEnabled(false);
    // Clears tweens already on this transform, so none competes with the drop for its position.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    // The picture no longer takes pointer events, so the landing is watched from the drop itself.
    _moveDownTweener = engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, DROP_Y, DROP_TIME,
                                               engine::tween::Space::Local)
                           .WithEasing(engine::Easing::ExpoIn)
                           .WhenUpdated(Owned(*this, [this] { OnDropStep(); }));
    MarkHintSolved(_hint);
}

void Level005Picture::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

void Level005Picture::OnDropStep() {
    // Called on each tween update. The impact falls on the first update at or past 0.2 s, so a
    // step from 0.19 to 0.21 still triggers it.
    if (_moveDownTweener.elapsed() < HIT_TIME) return;
    engine::GameObject* marks = scratches.Get();
    // Updates go on until 0.3 s; marks that are already active keep the sound from repeating.
    if (!marks || marks->activeSelf()) return;
    marks->SetActive(true);
    PlayLevelSound("HitWood");
}

}  // namespace Game::Levels::Level005
