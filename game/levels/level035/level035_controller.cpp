/*
 * Decides when the rack of balls is solved. A check builds a fresh rule model from the balls'
 * required positions, reads where the balls stand now and compares the two lists entry by entry.
 * Both lists skip expired references in the same order, so an index means the same ball in each.
 * Success is latched, then the balls are locked and the door opens.
 */
#include "game/levels/level035/level035_controller.hpp"

#include <string>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level035/level035_ball.hpp"

namespace Game::Levels::Level035 {

ROOMLOCK_REGISTER_COMPONENT(Level035Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("balls", &Level035Controller::balls);
});

Level035SwitchModel Level035Controller::Model() const {
    std::vector<float> required;
    for (const auto& b : balls)
        if (const Level035Ball* ball = b.Get()) required.push_back(ball->requiredPosition);
    return Level035SwitchModel(required);
}

std::vector<float> Level035Controller::Positions() const {
    std::vector<float> positions;
    for (const auto& b : balls)
        if (const Level035Ball* ball = b.Get()) positions.push_back(ball->position());
    return positions;
}

void Level035Controller::CheckBalls() {
    if (_completed || balls.empty()) return;
    // A missing ball or one still snapping ends the check without a result, so a ball in mid-run
    // is not judged by a passing position.
    for (const auto& b : balls)
        if (const Level035Ball* ball = b.Get(); !ball || ball->snapping()) return;
    if (!Model().Matches(Positions())) return;
    _completed = true;
    for (const auto& b : balls)
        if (Level035Ball* ball = b.Get()) ball->Lock();
    OpenLevelDoor();
}

void Level035Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    for (const std::string& problem : Model().Problems()) check.Problem("balls", problem);
}

}  // namespace Game::Levels::Level035
