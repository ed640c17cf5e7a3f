/*
 * Demonstrates a drag along several points. Show gathers the positions of the points that still
 * exist, plays the circle effect and lets HintEffects move the transform through them, keeping the
 * tween in _travel so that the next showing can replace it.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/drag_path_hint.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/hints/hint_effects.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(DragPathHint, [](auto& t) {
    t.Field("_points", &DragPathHint::_points);
    t.Field("_circleEffectTransform", &DragPathHint::_circleEffectTransform);
    t.Field("_circleEffect", &DragPathHint::_circleEffect);
    t.Field("_ease", &DragPathHint::_ease);
    t.Method("Show", &DragPathHint::Show);
});

void DragPathHint::Show() {
    engine::Transform* mover = _circleEffectTransform.Get();
    std::vector<engine::Vec3> points;
    for (const auto& point : _points)
        if (engine::Transform* p = point.Get()) points.push_back(p->position());
    // A single remaining point passes this test: Travel then places the circle on it and starts no
    // tween.
    if (!mover || points.empty()) {
        engine::Log::Error("DragPathHint on " + transform().GetPath() + " lacks its circle or its points");
        return;
    }
    engine::ParticleSystem* effect = _circleEffect.Get();
    HintEffects::Play(effect);
    HintEffects::Travel(*mover, points, HintEffects::DurationOf(effect), _ease, _travel);
}

void DragPathHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    // Counts the configured entries, so a list of one is reported here although Show accepts it.
    if (_points.size() < 2) check.Problem("_points", "needs two points at least, has " + std::to_string(_points.size()));
}

}  // namespace Game::Hints
