/*
 * Registers the ball component and its colours by name for reflection; None is the colour a cell
 * without a ball reports, so it stands for an empty place.
 */
#include "game/levels/level050/level050_ball.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level050 {

ROOMLOCK_REGISTER_ENUM(Level050Ball::BallColor, [](auto& e) {
    e.Value("Blue", Level050Ball::BallColor::Blue);
    e.Value("Green", Level050Ball::BallColor::Green);
    e.Value("Red", Level050Ball::BallColor::Red);
    e.Value("None", Level050Ball::BallColor::None);
});

ROOMLOCK_REGISTER_COMPONENT(Level050Ball, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("ballColor", &Level050Ball::ballColor);
});

}  // namespace Game::Levels::Level050
