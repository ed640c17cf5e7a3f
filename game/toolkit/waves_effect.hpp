// Drives a wave sway on its sprite: every physics step "_EffectTime" on the object's own sprite
// renderer moves on by a tenth of the step, running from 0 to 1 once every ten seconds of game time
// and jumping back to 0. Without a SpriteRenderer it does nothing.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Components {

class WavesEffect : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* TIME_PROPERTY = "_EffectTime";
    static constexpr float PERIOD = 10.0f;

    float effectTime() const { return _time; }

    void Awake() override;
    void FixedUpdate() override;

private:
    // The sprite renderer stands for the object's own material instance: its properties are its own.
    engine::Weak<engine::SpriteRenderer> _effectMaterial;
    float _time = 0;
};

}  // namespace Game::Components
