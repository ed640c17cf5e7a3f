// Room 30: the chain that submits the counts. A pull ("Chain") takes its collider off and punches
// it down by one unit for 0.4 s; when the punch ends the controller checks the counts and the
// collider comes back (unless the lock is done).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level030/level030_controller.hpp"

namespace Game::Levels::Level030 {

class Level030Chain : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr engine::Vec3 PULL{0.0f, -1.0f, 0.0f};
    static constexpr float PULL_TIME = 0.4f;
    static constexpr float PULL_ELASTICITY = 0.2f;
    // One swing: the engine's punch needs at least one, and a single one reads as a tug.
    static constexpr int PULL_VIBRATO = 1;

    engine::Weak<Level030Controller> controller;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool pulling() const { return _pull.IsRunning(); }

private:
    engine::TweenHandle _pull;
};

}  // namespace Game::Levels::Level030
