/*
 * Runs a one-time swap: the first click locks out further ones, marks the hint and starts the
 * jolt, and the end of the jolt exchanges this object for `openedCap`.
 */
#include "game/levels/level041/level041_cap.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level041 {

ROOMLOCK_REGISTER_COMPONENT(Level041Cap, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("openedCap", &Level041Cap::openedCap);
    t.Field("_hint", &Level041Cap::_hint);
});

void Level041Cap::OnPointerClick(const engine::PointerEventData&) {
    // The swap comes only after the 0.3 s jolt, so the flag keeps a second click from starting
    // another.
    if (_tapped) return;
    _tapped = true;
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    engine::tween::Punch(transform(), engine::TransformChannel::Position, {JOLT, 0, 0}, JOLT_TIME)
        .WhenFinished(Owned(*this, [this] { Replace(); }));
}

void Level041Cap::Replace() {
    if (engine::GameObject* opened = openedCap.Get()) opened->SetActive(true);
    gameObject().SetActive(false);
}

void Level041Cap::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("openedCap", openedCap);
}

}  // namespace Game::Levels::Level041
