// Room 28: what frees the bullets. While enabled it listens to pickups: the empty revolver picked
// makes the first bullet pickable (its collider on); the first bullet picked makes all the other
// bullets pickable and ends this component's part.
#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/items/entity.hpp"
#include "game/items/item_events.hpp"
#include "game/levels/common/level_subscriptions.hpp"

namespace Game::Levels::Level028 {

class Level028Revolver : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Items::Entity> emptyRevolverEntity;
    engine::Weak<Items::Entity> firstBulletEntity;
    engine::Weak<engine::Collider2D> firstBulletCollider;
    std::vector<engine::Weak<engine::Collider2D>> bulletsColliders;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup(PickupEntityEvent& eventData);
    LevelSubscriptions<Level028Revolver> _events{this, &Level028Revolver::OnPickup};
};

}  // namespace Game::Levels::Level028
