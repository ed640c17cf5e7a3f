// Room 33: one signal, a pointer slid along its scale (its local x) between `borderLeft` and
// `borderRight`; in tune within 0.1 of `requiredPosition`.
#pragma once

#include "game/core/cache_behaviour.hpp"
#include "game/levels/level033/level033_tuning_model.hpp"

namespace Game::Levels::Level033 {

class Level033Signal : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    float borderLeft = -2.5f;
    float borderRight = 2.5f;
    float requiredPosition = 0.0f;

    // Moves the pointer by `delta` units, kept within the borders.
    void Move(float delta);
    float position() const;
    Level033TuningModel::Signal rule() const { return {borderLeft, borderRight, requiredPosition}; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
};

}  // namespace Game::Levels::Level033
