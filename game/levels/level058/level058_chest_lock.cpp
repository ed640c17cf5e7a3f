/*
 * Answers an accepted item with a sound and a shake, leaving the padlock closed.
 */
#include "game/levels/level058/level058_chest_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058ChestLock, [](auto& t) { t.Base(engine::TypeTag<Items::EntityBehaviour>{}); });

void Level058ChestLock::Jolt() {
    PlayLevelSound("HitMetal");
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    // A punch stopped midway leaves the padlock tilted; starting again from zero keeps quick hits
    // from adding up to a lasting tilt.
    _transform->SetLocalEulerAngles({0, 0, 0});
    engine::tween::Punch(*_transform, engine::TransformChannel::Rotation, {0, 0, JOLT_DEGREES}, JOLT_SECONDS, JOLT_VIBRATO);
}

}  // namespace Game::Levels::Level058
