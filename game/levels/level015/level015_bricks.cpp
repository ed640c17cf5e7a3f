/*
 * Answers two kinds of trigger: the pickup event from the events manager, which starts the dust,
 * and the use or tap that arrives through the EntityBehaviour overrides. `_dusted` and `_broken`
 * let the dust and the breaking happen once each, and broken bricks give no more dust or wobble.
 * The listener is added in OnEnable and removed in OnDisable.
 */
#include "game/levels/level015/level015_bricks.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level015 {

ROOMLOCK_REGISTER_COMPONENT(Level015Bricks, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("stick", &Level015Bricks::stick);
    t.Field("dust", &Level015Bricks::dust);
    t.Field("hole", &Level015Bricks::hole);
});

void Level015Bricks::OnEnable() {
    EntityBehaviour::OnEnable();
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->AddListener(this, &Level015Bricks::OnPickup);
}

void Level015Bricks::OnDisable() {
    // At scene teardown the bus may be gone already.
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->RemoveListener(this, &Level015Bricks::OnPickup);
    EntityBehaviour::OnDisable();
}

void Level015Bricks::OnPickup(PickupEntityEvent& eventData) {
    // A null entity is refused before the comparison, because it would equal a `stick` that is
    // gone and set off the dust.
    if (_dusted || _broken || !eventData.entity || eventData.entity != stick.Get()) return;
    engine::GameObject* cloud = dust.Get();
    if (!cloud) return;
    // Set once a cloud is known to exist, so a pickup without one does not use up the single
    // showing.
    _dusted = true;
    cloud->SetActive(true);
    engine::Transform& falling = cloud->transform();
    // The end height is taken from where the cloud is now: from local y 3.0 it falls to 1.8. Fall
    // and fade share time and easing, so the cloud is fully faded as it reaches the bottom.
    engine::tween::MoveAxis(falling, engine::tween::Axis::Y, falling.localPosition().y - DUST_DROP, DUST_TIME,
                            engine::tween::Space::Local)
        .WithEasing(engine::Easing::QuadIn);
    if (auto* renderer = cloud->GetComponent<engine::SpriteRenderer>()) {
        engine::Weak<engine::GameObject> gone(cloud);
        // The cloud is switched off when the fade ends. Without a sprite renderer there is no
        // fade, and it stays active.
        engine::tween::Fade(*renderer, 0.0f, DUST_TIME).WithEasing(engine::Easing::QuadIn).WhenFinished([gone] {
            if (engine::GameObject* settled = gone.Get()) settled->SetActive(false);
        });
    }
}

void Level015Bricks::OnEntityUsed() {
    if (_broken) return;
    _broken = true;
    PlayLevelSound("Hit");
    // Collider and sprite go off, but the object and this component are left on. The pickup
    // listener therefore stays registered, and `_broken` has to turn its calls away.
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (engine::SpriteRenderer* bricks = spriteRenderer()) bricks->SetEnabled(false);
    if (engine::GameObject* gap = hole.Get()) gap->SetActive(true);
}

void Level015Bricks::OnClickWithoutEntity() {
    // A wobble started during another would shake about the displaced spot and leave it there.
    if (_broken || _wobble.IsRunning()) return;
    // The handle is kept so the check above can tell whether this shake is still running.
    _wobble = engine::tween::Shake(transform(), engine::TransformChannel::Position, WOBBLE_STRENGTH, WOBBLE_TIME);
}

}  // namespace Game::Levels::Level015
