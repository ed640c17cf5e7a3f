#include "game/hints/hint_effects.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace Game::Hints {

float HintEffects::DurationOf(const engine::ParticleSystem* effect) {
    if (!effect || !(effect->main.duration > 0)) return FALLBACK_DURATION;
    return effect->main.duration;
}

void HintEffects::Play(engine::ParticleSystem* effect) {
    if (!effect) return;
    engine::GameObject& object = effect->gameObject();
    if (!object.activeSelf()) object.SetActive(true);
    effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    effect->Play(true);
}

void HintEffects::Travel(engine::Transform& mover, const std::vector<engine::Vec3>& worldPoints, float duration,
                         engine::Easing ease, engine::TweenHandle& previous) {
    previous.Stop();
    if (worldPoints.empty()) return;
    mover.SetPosition(worldPoints.front());
    if (worldPoints.size() < 2) return;
    std::vector<engine::Vec3> rest(worldPoints.begin() + 1, worldPoints.end());
    if (rest.size() == 1)
        previous = engine::tween::Move(mover, rest.front(), duration).WithEasing(ease);
    else
        previous = engine::tween::MoveAlong(mover, std::move(rest), duration).WithEasing(ease);
}

}  // namespace Game::Hints
