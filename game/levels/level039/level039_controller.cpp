/*
 * Watches for the moment the picture is whole, then slides it off the door. Every call to
 * CheckPicture tests all pieces afresh, so the order in which they are placed does not matter. The
 * rest runs in a routine whose waits keep sound, slide and door in sequence.
 */
#include "game/levels/level039/level039_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level039/level039_picture_part.hpp"

namespace Game::Levels::Level039 {

ROOMLOCK_REGISTER_COMPONENT(Level039Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("parts", &Level039Controller::parts);
});

void Level039Controller::CheckPicture() {
    if (_completed) return;
    for (const auto& part : parts)
        if (!part || !part->placed()) return;
    // Latched before the routine's first wait, so another call during the delay cannot start a
    // second slide.
    _completed = true;
    engine::StartRoutine(*this, SlideAway());
}

engine::Routine Level039Controller::SlideAway() {
    co_await engine::WaitSeconds(SLIDE_DELAY);
    PlayLevelSound("Wind");
    engine::tween::MoveAxis(transform(), engine::tween::Axis::X, AWAY_X, SLIDE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoIn);
    // Lasts as long as the slide, so the door opens once the picture is away, about 2 s after the
    // last piece.
    co_await engine::WaitSeconds(SLIDE_TIME);
    OpenLevelDoor();
}

void Level039Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (parts.empty()) check.Problem("parts", "lists no piece");
}

}  // namespace Game::Levels::Level039
