// Room 51: the loose stone button in the wall. Tapped, it takes no more taps, plays "StoneButton",
// shows its pressed picture (`toggleSprite`) and lets the dust fall; GEM_DELAY s later the `gem`
// behind it shows and the button fades out in FADE_SECONDS, then is gone.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level051 {

class Level051WallButton : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float GEM_DELAY = 1.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    engine::Weak<engine::GameObject> gem;
    engine::Weak<engine::GameObject> toggleSprite;
    engine::Weak<engine::ParticleSystem> dustParticles;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool pressed() const { return _pressed; }

private:
    engine::Routine RevealGem();
    bool _pressed = false;
};

}  // namespace Game::Levels::Level051
