#include "game/levels/level009/level009_tree.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level009 {

using engine::TransformChannel;
using engine::tween::Space;

ROOMLOCK_REGISTER_COMPONENT(Level009Tree, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("spears", &Level009Tree::spears);
    t.Field("trunk", &Level009Tree::trunk);
    t.Field("_fallHint", &Level009Tree::_fallHint);
});

engine::Transform& Level009Tree::Trunk() {
    engine::Transform* turned = trunk.Get();
    return turned ? *turned : *_transform;
}

void Level009Tree::OnEntityUsed() {
    if (_felled) return;
    PlayLevelSound("Hit");
    Level009Spears* guard = spears.Get();
    engine::TweenManager& tweens = engine::tween::ManagerOf(*this);
    if (guard && !guard->lowered()) {
        // The spears are in the way: the blow glances off and the axe stays in the bar.
        tweens.StopAll(Trunk());
        engine::tween::Shake(Trunk(), TransformChannel::Position, SHAKE_STRENGTH, BLOCKED_SHAKE_TIME);
        if (engine::Transform* row = guard->dragTarget.Get()) {
            tweens.StopAll(*row);
            engine::tween::Shake(*row, TransformChannel::Position, SHAKE_STRENGTH, BLOCKED_SHAKE_TIME);
        }
        return;
    }
    _felled = true;
    SwitchCollidersOff(gameObject());
    // The blow that fells it uses the axe up.
    for (const auto& candidate : entities)
        if (Items::Entity* axe = candidate.Get()) axe->Use(true);
    tweens.StopAll(Trunk());
    engine::tween::Shake(Trunk(), TransformChannel::Position, SHAKE_STRENGTH, CHOP_SHAKE_TIME)
        .WhenFinished(Owned(*this, [this] { Fall(); }));
}

void Level009Tree::Fall() {
    MarkHintSolved(_fallHint);
    engine::tween::TurnZ(Trunk(), FALL_ANGLE, FALL_TIME, engine::tween::TurnMode::Exact, Space::Local)
        .WithDelay(FALL_DELAY)
        .WithEasing(engine::Easing::ExpoIn)
        .WhenStarted([] { PlayLevelSound("Tree"); })
        .WhenFinished(Owned(*this, [this] {
            _fallen = true;
            OpenLevelDoor([] {});
        }));
}

}  // namespace Game::Levels::Level009
