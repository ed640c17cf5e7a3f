/*
 * Guides a sword along a slanted line while it is dragged: the drag sets the height, and the
 * sideways position is worked out from it. Let go below the top, it returns to the start; let go
 * at the top, it is out for good, flies off and reports to the shield.
 */
#include "game/levels/level058/level058_sword.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level058/level058_shield.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058Sword, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("fromX", &Level058Sword::fromX);
    t.Field("toX", &Level058Sword::toX);
    t.Field("targetPosition", &Level058Sword::targetPosition);
    t.Field("shield", &Level058Sword::shield);
    t.Field("_hint", &Level058Sword::_hint);
});

void Level058Sword::FollowHeight(engine::Transform& target) {
    const float range = verticalLimits.y - verticalLimits.x;
    // With limits 1 and 3, a height of 2 gives t = 0.5, so fromX 0 and toX 4 put the sword at x 2.
    // An empty range gives 0, which avoids dividing by zero.
    const float t = range > 0 ? std::clamp((target.localPosition().y - verticalLimits.x) / range, 0.0f, 1.0f) : 0.0f;
    engine::Vec3 at = target.localPosition();
    at.x = fromX + (toX - fromX) * t;
    target.SetLocalPosition(at);
}

void Level058Sword::OnPointerDownEvent() {
    // Stops a return still in progress, which would otherwise pull against the finger.
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

void Level058Sword::OnDragEvent() {
    if (engine::Transform* target = dragTarget.Get()) FollowHeight(*target);
}

void Level058Sword::OnPointerUpEvent() {
    engine::Transform* target = dragTarget.Get();
    if (!target || _out) return;
    if (GetVerticalPosition() != Position::Top) {
        engine::tween::Move(*target, {fromX, verticalLimits.x, target->localPosition().z}, RETURN_SECONDS,
                            engine::tween::Space::Local);
        return;
    }
    // Set before SwordOut() is called below, since the shield then asks its swords whether they
    // are out.
    _out = true;
    SwitchCollidersOff(gameObject());
    SetEnabled(false);
    PlayLevelSound("HitMetal");
    MarkHintSolved(_hint);
    engine::Weak<Level058Shield> told = shield;
    engine::tween::Move(*target, targetPosition, FLY_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::QuadIn)
        .WhenFinished(Owned(*this, [this] { gameObject().SetActive(false); }));
    // Told as the flight begins, so the shield can fall while the sword is still moving.
    if (Level058Shield* holder = told.Get()) holder->SwordOut();
}

void Level058Sword::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("shield", shield);
}

}  // namespace Game::Levels::Level058
