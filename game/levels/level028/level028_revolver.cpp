/*
 * Unlocks the bullets in two stages by reacting to pickup events. The subscription follows the
 * component's enabled state, and OnPickup compares each picked entity with the two it waits for.
 */
#include "game/levels/level028/level028_revolver.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level028 {

ROOMLOCK_REGISTER_COMPONENT(Level028Revolver, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("emptyRevolverEntity", &Level028Revolver::emptyRevolverEntity);
    t.Field("firstBulletEntity", &Level028Revolver::firstBulletEntity);
    t.Field("firstBulletCollider", &Level028Revolver::firstBulletCollider);
    t.Field("bulletsColliders", &Level028Revolver::bulletsColliders);
});

void Level028Revolver::OnEnable() {
    CacheBehaviour::OnEnable();
    _events.Subscribe();
}

void Level028Revolver::OnDisable() {
    _events.Unsubscribe();
    CacheBehaviour::OnDisable();
}

void Level028Revolver::OnPickup(PickupEntityEvent& eventData) {
    // An unset reference also yields null from Get(), so without this check an event with no
    // entity would match it and switch colliders on.
    if (!eventData.entity) return;
    if (eventData.entity == emptyRevolverEntity.Get()) {
        if (engine::Collider2D* collider = firstBulletCollider.Get()) collider->SetEnabled(true);
    } else if (eventData.entity == firstBulletEntity.Get()) {
        for (const auto& bullet : bulletsColliders)
            if (engine::Collider2D* collider = bullet.Get()) collider->SetEnabled(true);
        // Nothing is left to wait for after the first bullet; disabling ends the listening through
        // OnDisable.
        SetEnabled(false);
    }
}

}  // namespace Game::Levels::Level028
