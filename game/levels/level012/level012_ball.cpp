/*
 * Plays the ball's discharge, from the charge to the open door. Charge lights the glow and starts
 * the Strike routine, which waits for the glow, flashes the lightning several times and drops the
 * lock on the last flash; the end of the lock's fade opens the door. `_charged` and `_lockGone`
 * keep the start and the end of this chain from happening twice.
 */
#include "game/levels/level012/level012_ball.hpp"

#include <cstddef>

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level012 {

ROOMLOCK_REGISTER_COMPONENT(Level012Ball, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("glow", &Level012Ball::glow);
    t.Field("lightning", &Level012Ball::lightning);
    t.Field("lightingPositions", &Level012Ball::lightingPositions);
    t.Field("lightingRotations", &Level012Ball::lightingRotations);
    t.Field("lock", &Level012Ball::lock);
    t.Field("_hint", &Level012Ball::_hint);
    // Registered by name, so Charge can also be reached through reflection.
    t.Method("Charge", &Level012Ball::Charge);
});

void Level012Ball::Charge() {
    if (_charged) return;
    _charged = true;
    if (engine::SpriteRenderer* light = glow.Get()) {
        light->gameObject().SetActive(true);
        // Lasts as long as the wait at the start of Strike, so the first bolt comes as the glow
        // reaches full strength.
        engine::tween::Fade(*light, 1.0f, GLOW_TIME);
    }
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    engine::StartRoutine(*this, Strike());
}

engine::Routine Level012Ball::Strike() {
    co_await engine::WaitSeconds(GLOW_TIME);
    for (int flash = 0; flash < FLASHES; ++flash) {
        const auto i = static_cast<std::size_t>(flash);
        if (engine::Transform* bolt = lightning.Get()) {
            // A list shorter than the number of flashes is allowed: the later bolts keep the last
            // position or angle they were given.
            if (i < lightingPositions.size()) bolt->SetLocalPosition(lightingPositions[i]);
            if (i < lightingRotations.size()) bolt->SetLocalEulerAngles({0, 0, lightingRotations[i]});
            bolt->gameObject().SetActive(true);
        }
        PlayLevelSound("Zap");
        // The lock starts to drop while the last bolt is still showing, not after it has gone.
        if (flash == FLASHES - 1) DropLock();
        co_await engine::WaitSeconds(FLASH_TIME);
        // Looked up again after the wait, because the bolt may have been destroyed in the
        // meantime.
        if (engine::Transform* bolt = lightning.Get()) bolt->gameObject().SetActive(false);
        co_await engine::WaitSeconds(FLASH_GAP);
    }
}

void Level012Ball::DropLock() {
    PlayLevelSound("Chain");
    engine::Transform* falling = lock.Get();
    // A room without a lock object still gets its door opened.
    if (!falling) {
        OnLockGone();
        return;
    }
    if (engine::Collider2D* collider = falling->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // The drop is relative to where the lock hangs now, unlike a fall to a fixed floor height.
    engine::tween::MoveAxis(*falling, engine::tween::Axis::Y, falling->localPosition().y - LOCK_DROP, LOCK_TIME,
                            engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoIn);
    engine::Weak<Level012Ball> self(this);
    auto* renderer = falling->gameObject().GetComponent<engine::SpriteRenderer>();
    // The end of the fade is what reports the lock gone; with no sprite to fade, that has to be
    // done here.
    if (!renderer) {
        OnLockGone();
        return;
    }
    // Fade and drop share their time and easing, so the lock is invisible just as it reaches the
    // end of its fall. Only the fade carries the callback.
    engine::tween::Fade(*renderer, 0.0f, LOCK_TIME).WithEasing(engine::Easing::ExpoIn).WhenFinished([self] {
        if (Level012Ball* ball = self.Get()) ball->OnLockGone();
    });
}

void Level012Ball::OnLockGone() {
    if (_lockGone) return;
    _lockGone = true;
    if (engine::Transform* gone = lock.Get()) gone->gameObject().SetActive(false);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level012
