/*
 * Answers a tap with a scale punch, keeping its handle so that the next tap can find it.
 */
#include "game/toolkit/jelly_click_effect.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(JellyClickEffect, [](auto& t) { t.Base(engine::TypeTag<CacheBehaviour>{}); });

void JellyClickEffect::OnPointerClick(const engine::PointerEventData&) {
    // Finishing must come first, as the new punch starts from the current scale.
    if (_tween.IsAlive()) _tween.Finish();
    _tween = engine::tween::Punch(*_transform, engine::TransformChannel::Scale, PUNCH, DURATION, VIBRATO, ELASTICITY);
}

}  // namespace Game::Components
