/*
 * Runs a dragged object's fall after release and decides whether it lands or breaks through.
 * OnPointerUpEvent picks the end height and starts a tween, and Landed finishes the job according
 * to `_breakFloor`. The collider is off for the whole fall and comes back only after an ordinary
 * landing, so `_broke` is a final state.
 */
#include "game/levels/level051/level051_stone.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/puzzles/item_chain.hpp"

namespace Game::Levels::Level051 {

ROOMLOCK_REGISTER_COMPONENT(Level051Stone, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level051Stone::_hint);
    t.Field("gem", &Level051Stone::gem);
    t.Field("levelTransform", &Level051Stone::levelTransform);
    t.Field("hitParticles", &Level051Stone::hitParticles);
    t.Field("floor", &Level051Stone::floor);
    t.Field("_dropSpeed", &Level051Stone::_dropSpeed);
});

// A new grab ends the tweens on this transform, so none of them pulls against the finger.
void Level051Stone::OnPointerDownEvent() { engine::tween::ManagerOf(*this).StopAll(*_transform); }

void Level051Stone::OnPointerUpEvent() {
    if (_falling || _broke) return;
    engine::Collider2D* collider = _collider2D.Get();
    if (collider) collider->SetEnabled(false);
    const engine::Vec3 at = _transform->localPosition();
    // The choice is made once, from the local position at release. It must come before the
    // duration and the tween, since both read `verticalLimits.x` as the end height. From y = 1
    // down to BREAK_LIMIT is 11 units, against a shorter drop to the usual limit.
    if (Puzzles::StoneBreaksFloor(at.XY())) {
        _breakFloor = true;
        verticalLimits.x = BREAK_LIMIT;
    }
    _falling = true;
    const float seconds = Puzzles::StoneFallSeconds(at.y, verticalLimits.x, _dropSpeed);
    engine::Weak<Level051Stone> self(this);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, verticalLimits.x, seconds, engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoIn)
        .WhenFinished([self] {
            if (Level051Stone* stone = self.Get()) stone->Landed();
        });
}

void Level051Stone::Landed() {
    // Cleared on both paths, so after a plain landing the next release can start another fall.
    _falling = false;
    if (!_breakFloor) {
        PlayLevelSound("Floor");
        if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
        return;
    }
    _broke = true;
    PlayLevelSound("Hit");
    if (engine::GameObject* intact = floor.Get()) intact->SetActive(false);
    if (engine::ParticleSystem* burst = hitParticles.Get()) burst->Play();
    if (engine::Transform* room = levelTransform.Get())
        engine::tween::Shake(*room, engine::TransformChannel::Position, SHAKE_STRENGTH, SHAKE_SECONDS, 10, 90.0f);
    if (engine::GameObject* found = gem.Get()) found->SetActive(true);
    MarkHintSolved(_hint);
}

void Level051Stone::CheckConfiguration(engine::ConfigurationCheck& check) const {
    DragBehaviour::CheckConfiguration(check);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level051
