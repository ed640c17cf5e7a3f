// Room 6: the ball in its track on the wall. It rests at the fraction `progress` of the track's
// length: the polyline through the world positions of the `path` points, at z -0.1 (in front of
// the track). The wheel moves it forwards with Advance; it never rolls back.
#pragma once

#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace Game::Levels::Level006 {

class Level006Ball : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float Z = -0.1f;

    std::vector<engine::Weak<engine::Transform>> path;

    void Start() override;

    // Adds `deltaTime` seconds of turning to the progress and places the ball.
    void Advance(float deltaTime);
    // 0 at the start of the track, 1 at its end.
    float progress() const { return _progress; }
    bool arrived() const { return _progress >= 1.0f; }

private:
    void Place();
    float _progress = 0;
};

}  // namespace Game::Levels::Level006
