/*
 * Plays the shooting of one lock and then reports to the controller. OnEntityUsed does the
 * immediate part and starts two independent routines, one for the sound and one for the fades.
 * FadeAway ends by deactivating the lock's object, and that inactive state is what Removed reports
 * to the door check.
 */
#include "game/levels/level028/level028_lock.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level028/level028_controller.hpp"

namespace Game::Levels::Level028 {

ROOMLOCK_REGISTER_COMPONENT(Level028Lock, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("emptyRevolverEntity", &Level028Lock::emptyRevolverEntity);
    t.Field("revolverAnimator", &Level028Lock::revolverAnimator);
    t.Field("revolverContainer", &Level028Lock::revolverContainer);
    t.Field("plankRenderer", &Level028Lock::plankRenderer);
    t.Field("controller", &Level028Lock::controller);
});

// Reads the object's own active flag, so a lock under an inactive parent does not count as
// removed.
bool Level028Lock::Removed() const { return !gameObject().activeSelf(); }

void Level028Lock::OnEntityUsed() {
    // One use per lock: a second one would return the empty revolver again and start both routines
    // twice.
    if (_shot) return;
    _shot = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (Items::Entity* revolver = emptyRevolverEntity.Get()) revolver->Pickup(true);
    if (engine::Transform* container = revolverContainer.Get()) {
        const engine::Vec3 at = transform().position();
        // Keeps the container's own z and so its depth; only x and y follow the lock. A lock at x
        // 2 puts the revolver at x 3.5.
        container->SetPosition({at.x + SHOT_OFFSET, at.y, container->position().z});
        container->gameObject().SetActive(true);
    }
    if (engine::Animator* animator = revolverAnimator.Get()) animator->SetTrigger(FIRE_TRIGGER);
    // Both routines count from the use, not from each other: the shot sounds at 0.7 s, the fades
    // start at 1.0 s, the plank is gone at about 1.8 s and the lock at about 2.0 s.
    engine::StartRoutine(*this, ShotSound());
    engine::StartRoutine(*this, FadeAway());
}

engine::Routine Level028Lock::ShotSound() {
    co_await engine::WaitSeconds(SHOT_DELAY);
    PlayLevelSound("Shot");
}

engine::Routine Level028Lock::FadeAway() {
    co_await engine::WaitSeconds(FADE_DELAY);
    if (engine::SpriteRenderer* plank = plankRenderer.Get()) {
        engine::Weak<engine::GameObject> board(&plank->gameObject());
        // The plank is switched off by its own tween's end, since its 0.8 s fade is shorter than
        // the lock's wait below.
        engine::tween::Fade(*plank, 0.0f, PLANK_FADE).WhenFinished([board] {
            if (engine::GameObject* gone = board.Get()) gone->SetActive(false);
        });
    }
    if (engine::SpriteRenderer* own = spriteRenderer()) engine::tween::Fade(*own, 0.0f, LOCK_FADE);
    co_await engine::WaitSeconds(LOCK_FADE);
    if (engine::Transform* container = revolverContainer.Get()) container->gameObject().SetActive(false);
    // Must come before CheckDoor: Removed reads this flag, and a lock still active would make the
    // controller keep the door shut.
    gameObject().SetActive(false);
    if (Level028Controller* owner = controller.Get()) owner->CheckDoor();
}

}  // namespace Game::Levels::Level028
