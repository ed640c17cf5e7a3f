// Room 49: the panel's enter button. A tap enters the dial's position (the minigame's Enter), then
// the button is set to its rest scale of 0.5 and punched by 0.1 for 0.3 s, and "Button" plays at
// volume 0.4.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level049 {

class Level049Minigame;

class Level049Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float REST_SCALE = 0.5f;
    static constexpr float PUNCH = 0.1f;
    static constexpr float PUNCH_SECONDS = 0.3f;
    static constexpr float SOUND_VOLUME = 0.4f;

    engine::Weak<Level049Minigame> minigame;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels::Level049
