/*
 * Waits for the swords to report and drops the shield when none still holds it. Each report checks
 * the whole list again, so the order of the swords doesn't matter, and `_dropped` lets the fall
 * start once.
 */
#include "game/levels/level058/level058_shield.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level058/level058_sword.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058Shield, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("swords", &Level058Shield::swords);
    t.Field("key", &Level058Shield::key);
});

void Level058Shield::SwordOut() {
    if (_dropped) return;
    // A sword that no longer exists counts as out, so it can't hold the shield up.
    for (const auto& s : swords)
        if (const Level058Sword* sword = s.Get(); sword && !sword->pulledOut()) return;
    _dropped = true;
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, DROP_Y, DROP_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BounceOut);
    // The sound runs on its own timer, 0.3 seconds into the one-second drop, rather than at the
    // tween's end.
    engine::StartRoutine(*this, HitTheFloor());
    if (engine::GameObject* shown = key.Get()) shown->SetActive(true);
}

engine::Routine Level058Shield::HitTheFloor() {
    co_await engine::WaitSeconds(HIT_AFTER);
    PlayLevelSound("Hit");
}

void Level058Shield::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (swords.empty()) check.Problem("swords", "is required");
    check.Require("key", key);
}

}  // namespace Game::Levels::Level058
