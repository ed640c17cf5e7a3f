/*
 * Turns a tap on the chain into one submission of the counts. The tap starts a punch tween, and
 * the controller is asked only when that ends, so the answer comes after the tug. The collider
 * stays off in between, which together with the running check allows one submission per pull.
 */
#include "game/levels/level030/level030_chain.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level030 {

ROOMLOCK_REGISTER_COMPONENT(Level030Chain, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level030Chain::controller);
});

void Level030Chain::OnPointerClick(const engine::PointerEventData&) {
    if (_pull.IsRunning()) return;
    PlayLevelSound("Chain");
    engine::Collider2D* collider = _collider2D.Get();
    if (collider) collider->SetEnabled(false);
    // The callback captures the collider and the controller weakly, so it can run after either is
    // gone.
    engine::Weak<engine::Collider2D> weakCollider(collider);
    engine::Weak<Level030Controller> owner = controller;
    _pull = engine::tween::Punch(*_transform, engine::TransformChannel::Position, PULL, PULL_TIME, PULL_VIBRATO, PULL_ELASTICITY)
                .WhenFinished([weakCollider, owner] {
                    Level030Controller* lock = owner.Get();
                    if (lock) lock->ApplyInput();
                    // Must follow ApplyInput, which may complete the lock and switch the chain's
                    // collider off; completed() is then up to date and the collider stays off.
                    // Without a controller the chain simply becomes pullable again.
                    if (engine::Collider2D* again = weakCollider.Get())
                        if (!lock || !lock->completed()) again->SetEnabled(true);
                });
}

}  // namespace Game::Levels::Level030
