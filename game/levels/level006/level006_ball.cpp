/*
 * Keeps a single progress value and derives the ball's position from it. Advance and Start both
 * end in Place, which rebuilds the track from the path points and lets Level006PathModel do the
 * arithmetic.
 */
#include "game/levels/level006/level006_ball.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level006/level006_path_model.hpp"

namespace Game::Levels::Level006 {

ROOMLOCK_REGISTER_COMPONENT(Level006Ball, [](auto& t) { t.Field("path", &Level006Ball::path); });

void Level006Ball::Start() { Place(); }

void Level006Ball::Advance(float deltaTime) {
    _progress = Level006PathModel::Advance(_progress, deltaTime);
    Place();
}

void Level006Ball::Place() {
    std::vector<engine::Vec2> points;
    // Positions are read afresh on each call, so moved points count. Expired ones are skipped and
    // their neighbours joined directly.
    for (const auto& point : path)
        if (engine::Transform* at = point.Get()) points.push_back(at->position().XY());
    // Without this, PointAt would return the origin and the ball would jump there.
    if (points.empty()) return;
    const engine::Vec2 at = Level006PathModel::PointAt(points, _progress);
    transform().SetPosition({at, Z});
}

}  // namespace Game::Levels::Level006
