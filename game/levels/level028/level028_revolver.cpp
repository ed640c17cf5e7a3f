#include "game/levels/level028/level028_revolver.hpp"

#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"

namespace Game::Levels::Level028 {

using Managers::EventsManager;

ROOMLOCK_REGISTER_COMPONENT(Level028Revolver, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("emptyRevolverEntity", &Level028Revolver::emptyRevolverEntity);
    t.Field("firstBulletEntity", &Level028Revolver::firstBulletEntity);
    t.Field("firstBulletCollider", &Level028Revolver::firstBulletCollider);
    t.Field("bulletsColliders", &Level028Revolver::bulletsColliders);
});

void Level028Revolver::OnEnable() {
    CacheBehaviour::OnEnable();
    if (EventsManager* events = EventsManager::Instance()) events->AddListener(this, &Level028Revolver::OnPickup);
}

void Level028Revolver::OnDisable() {
    // At scene teardown the bus may be gone already.
    if (EventsManager* events = EventsManager::Instance()) events->RemoveListener(this, &Level028Revolver::OnPickup);
    CacheBehaviour::OnDisable();
}

void Level028Revolver::OnPickup(PickupEntityEvent& eventData) {
    if (!eventData.entity) return;
    if (eventData.entity == emptyRevolverEntity.Get()) {
        if (engine::Collider2D* collider = firstBulletCollider.Get()) collider->SetEnabled(true);
    } else if (eventData.entity == firstBulletEntity.Get()) {
        for (const auto& bullet : bulletsColliders)
            if (engine::Collider2D* collider = bullet.Get()) collider->SetEnabled(true);
        SetEnabled(false);
    }
}

}  // namespace Game::Levels::Level028
