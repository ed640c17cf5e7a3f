/*
 * Handles a blow to the tree: blocked while the spears stand, otherwise felling it. The felling is
 * a chain in which the shake's end calls Fall, and the end of the fall opens the door. `_felled`
 * is set at the blow and `_fallen` only once the trunk is down.
 */
#include "game/levels/level009/level009_tree.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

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
    // With no `trunk` assigned, the component's own transform shakes and falls.
    engine::Transform* turned = trunk.Get();
    return turned ? *turned : *_transform;
}

void Level009Tree::OnEntityUsed() {
    if (_felled) return;
    PlayLevelSound("Hit");
    Level009Spears* guard = spears.Get();
    engine::TweenManager& tweens = engine::tween::ManagerOf(*this);
    // A missing `spears` reference counts as no guard, so the tree can then be felled straight
    // away.
    if (guard && !guard->lowered()) {
        // The spears are in the way: the blow glances off and the axe stays in the bar.
        tweens.StopAll(Trunk());
        engine::tween::Shake(Trunk(), TransformChannel::Position, SHAKE_STRENGTH, BLOCKED_SHAKE_TIME);
        // The row that moves is the spears' `dragTarget`, so that is what shakes; its running
        // tweens are stopped first.
        if (engine::Transform* row = guard->dragTarget.Get()) {
            tweens.StopAll(*row);
            engine::tween::Shake(*row, TransformChannel::Position, SHAKE_STRENGTH, BLOCKED_SHAKE_TIME);
        }
        return;
    }
    // Set before the shake starts, so using the axe again during the shake or fall does nothing.
    _felled = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    // The blow that fells it uses the axe up.
    for (const auto& candidate : entities)
        if (Items::Entity* axe = candidate.Get()) axe->Use(true);
    tweens.StopAll(Trunk());
    // The tween may outlast the tree, so its callback holds a weak handle and checks it instead of
    // capturing `this`.
    engine::Weak<Level009Tree> self(this);
    engine::tween::Shake(Trunk(), TransformChannel::Position, SHAKE_STRENGTH, CHOP_SHAKE_TIME).WhenFinished([self] {
        if (Level009Tree* tree = self.Get()) tree->Fall();
    });
}

void Level009Tree::Fall() {
    if (Hints::HintAdapter* hint = _fallHint.Get()) hint->Solve();
    engine::Weak<Level009Tree> self(this);
    // The hint is already solved by now, while the turn waits FALL_DELAY. The "Tree" sound hangs
    // on the start callback so that it plays with the motion, not during the wait.
    engine::tween::TurnZ(Trunk(), FALL_ANGLE, FALL_TIME, engine::tween::TurnMode::Exact, Space::Local)
        .WithDelay(FALL_DELAY)
        .WithEasing(engine::Easing::ExpoIn)
        .WhenStarted([] { PlayLevelSound("Tree"); })
        .WhenFinished([self] {
            Level009Tree* tree = self.Get();
            if (!tree) return;
            // Marked before the door opens, so whatever reacts to the opening already finds the
            // tree down.
            tree->_fallen = true;
            OpenLevelDoor([] {});
        });
}

}  // namespace Game::Levels::Level009
