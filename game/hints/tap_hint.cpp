/*
 * Shows a tap hint by moving one circle effect onto its target and playing it. The target is read
 * at each Show, and CheckConfiguration reports a hint that has none.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/tap_hint.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/hints/hint_effects.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(TapHint, [](auto& t) {
    t.Field("_circleEffect", &TapHint::_circleEffect);
    t.Field("_targetTransform", &TapHint::_targetTransform);
    t.Method("Show", &TapHint::Show);
});

void TapHint::Show() {
    engine::ParticleSystem* effect = _circleEffect.Get();
    if (!effect) {
        engine::Log::Error("TapHint on " + transform().GetPath() + " has no circle effect");
        return;
    }
    // Moving comes before playing, so the pulses start at the target. The position is copied once;
    // a target that moves later is not followed.
    if (engine::Transform* target = _targetTransform.Get()) effect->transform().SetPosition(target->position());
    HintEffects::Play(effect);
}

void TapHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_targetTransform", _targetTransform);
}

}  // namespace Game::Hints
