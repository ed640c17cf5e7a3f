/*
 * Plays two animations side by side on one object: a sequence that fades the sprite in and out,
 * and a turn whose end deactivates the object.
 */
#include "game/hidden_objects/hog_hint.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"

namespace Game::HOG {

void HogHint::Start() {
    CacheBehaviour::Start();
    // A hint asked for in the frame the effect was made is already showing: keep it.
    if (!_shown) gameObject().SetActive(false);
}

void HogHint::Show(engine::Vec3 position) {
    _shown = true;
    // The old turn has to stop first, or its finish callback would hide the object partway through
    // the new hint.
    _fade.Stop();
    _turn.Stop();
    gameObject().SetActive(true);
    transform().SetLocalEulerAngles({0, 0, 0});
    transform().SetPosition(position);

    if (engine::SpriteRenderer* renderer = spriteRenderer()) {
        renderer->SetColor(engine::Color{1, 1, 1, 0});
        _fade = world().GetSystem<engine::TweenManager>().CreateSequence(&gameObject());
        // Full alpha is reached at 0.2 s and held until 1.4 s; the sprite is clear at 1.4 + 0.2 =
        // 1.6 s, just as the turn ends.
        _fade.Then(engine::tween::Fade(*renderer, 1.0f, FADE_TIME))
            .At(FADE_OUT_AT, engine::tween::Fade(*renderer, 0.0f, FADE_TIME));
    }
    _turn = engine::tween::TurnZ(transform(), TURN_DEGREES, TURN_TIME, engine::tween::TurnMode::Exact,
                                 engine::tween::Space::Local)
                .WithEasing(engine::Easing::Linear)
                .WhenFinished([this] { gameObject().SetActive(false); });
}

ROOMLOCK_REGISTER_COMPONENT(HogHint, [](auto& t) { t.Base(engine::TypeTag<CacheBehaviour>{}); });

}  // namespace Game::HOG
