/*
 * Moves the lid through a one-way sequence of closed, opened and closed again, held in two flags.
 * A click causes the first move and the magnifier's pick-up event the second, which also activates
 * the lens. Both moves go through Slide.
 */
#include "game/levels/level042/level042_box.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level042/level042_lens_activator.hpp"

namespace Game::Levels::Level042 {

ROOMLOCK_REGISTER_COMPONENT(Level042Box, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("openedPosition", &Level042Box::openedPosition);
    t.Field("closedPosition", &Level042Box::closedPosition);
    t.Field("magnifier", &Level042Box::magnifier);
    t.Field("lensActivator", &Level042Box::lensActivator);
    t.Field("_hint", &Level042Box::_hint);
});

void Level042Box::OnEnable() {
    CacheBehaviour::OnEnable();
    // Paired with OnDisable, so pick-up events are handled only while the component is enabled.
    _events.Subscribe();
}

void Level042Box::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void Level042Box::OnPointerClick(const engine::PointerEventData&) {
    if (_opened) return;
    _opened = true;
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    if (Items::Entity* inside = magnifier.Get()) inside->gameObject().SetActive(true);
    Slide(openedPosition);
}

void Level042Box::OnEntityPicked(EntityPickedEvent& eventData) {
    // Other items' events are ignored, as is a repeat for the magnifier. The null test matters: an
    // event without an entity would otherwise equal an empty `magnifier`.
    if (!_opened || _closedAgain || !eventData.entity || eventData.entity != magnifier.Get()) return;
    _closedAgain = true;
    Slide(closedPosition);
    if (Level042LensActivator* activator = lensActivator.Get()) activator->Activate();
}

void Level042Box::Slide(engine::Vec3 to) {
    // The magnifier may be picked up before the 0.3 s opening slide ends; stopping that tween
    // keeps two moves from competing for the lid.
    engine::tween::ManagerOf(*this).StopAll(transform());
    PlayLevelSound(SLIDE_SOUND);
    engine::tween::Move(transform(), to, SLIDE_TIME, engine::tween::Space::Local);
}

void Level042Box::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("magnifier", magnifier);
    check.Require("lensActivator", lensActivator);
}

}  // namespace Game::Levels::Level042
