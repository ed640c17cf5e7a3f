/*
 * Replays a particle effect until the player presses or time runs out. Keep attaches the component
 * to the effect's own object or re-arms the one already there, Update counts the time and restarts
 * the effect when it has died out, and Finish ends the run.
 */
#include "game/hints/hint_keep_alive.hpp"

#include "engine/input/input_system.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(HintKeepAlive);

void HintKeepAlive::Keep(engine::ParticleSystem& effect) {
    engine::GameObject& object = effect.gameObject();
    auto* keeper = object.GetComponent<HintKeepAlive>();
    // Reusing the keeper makes a repeated call restart the clock instead of adding a second one.
    if (!keeper) keeper = &object.AddComponent<HintKeepAlive>();
    keeper->_effect = &effect;
    keeper->_elapsed = 0;
    keeper->_keeping = true;
}

void HintKeepAlive::Update() {
    if (!_keeping) return;
    engine::ParticleSystem* effect = _effect.Get();
    if (!effect) {
        _keeping = false;
        return;
    }
    _elapsed += world().time().deltaTime;
    // A press at 0.3 s is ignored, one at 0.6 s ends the run.
    const bool acted = _elapsed > GRACE_SECONDS && world().GetSystem<engine::InputSystem>().pointerWentDown();
    if (acted || _elapsed >= SHOW_SECONDS) {
        Finish();
        return;
    }
    // One round of pulses is over: the next round, from the start.
    if (!effect->isPlaying()) effect->Play(true);
}

void HintKeepAlive::Finish() {
    _keeping = false;
    engine::ParticleSystem* effect = _effect.Get();
    if (!effect) return;
    effect->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    // Keep put this component on the effect's object, so this transform is the one a travel tween
    // moves.
    world().GetSystem<engine::TweenManager>().StopAll(transform());
}

}  // namespace Game::Hints
