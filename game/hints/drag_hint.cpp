/*
 * Demonstrates a drag by playing a circle effect while a transform moves between two points. Show
 * resolves the weak references and hands the effect and the path to HintEffects, with _travel
 * carrying the tween from one showing to the next.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/drag_hint.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/easing.hpp"
#include "game/hints/hint_effects.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(DragHint, [](auto& t) {
    t.Field("_fromPointTransform", &DragHint::_fromPointTransform);
    t.Field("_toPointTransform", &DragHint::_toPointTransform);
    t.Field("_circleEffectTransform", &DragHint::_circleEffectTransform);
    t.Field("_circleEffect", &DragHint::_circleEffect);
    t.Method("Show", &DragHint::Show);
});

void DragHint::Show() {
    engine::Transform* mover = _circleEffectTransform.Get();
    engine::Transform* from = _fromPointTransform.Get();
    engine::Transform* to = _toPointTransform.Get();
    // The effect is not part of this test: without it the transform still travels, for
    // HintEffects::FALLBACK_DURATION seconds.
    if (!mover || !from || !to) {
        engine::Log::Error("DragHint on " + transform().GetPath() + " lacks its circle or one of its points");
        return;
    }
    engine::ParticleSystem* effect = _circleEffect.Get();
    HintEffects::Play(effect);
    // The positions are copied now, so points that move later do not change a journey already
    // under way.
    HintEffects::Travel(*mover, {from->position(), to->position()}, HintEffects::DurationOf(effect),
                        engine::Easing::ExpoInOut, _travel);
}

void DragHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_fromPointTransform", _fromPointTransform);
    check.Require("_toPointTransform", _toPointTransform);
}

}  // namespace Game::Hints
