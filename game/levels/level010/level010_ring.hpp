// Room 10: a pull ring hanging in a slot beside the door, pulled straight down by the finger within
// `moveBorder` (local y: x the bottom, y the top; Level010RingsModel). Pulled within 0.1 of the
// bottom it counts (its hint is solved the first time) and it tells the `controller`, on every move
// and on release; let go above that it returns to its default height (where it hung at the start)
// in 0.2 s per unit. `onDragSound` names a movement sound that follows the ring's speed.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level010 {

class Level010Controller;

class Level010Ring : public CacheBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SOUND_FACTOR = 20.0f;

    engine::Vec2 moveBorder{};
    std::string onDragSound;
    engine::Weak<Level010Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // Held within 0.1 of the bottom.
    bool atBottom() const;

private:
    float PointerY(const engine::PointerEventData& eventData) const;
    void Report();

    float _defaultY = 0;
    float _pressY = 0;
    float _tapY = 0;
    engine::Weak<Managers::AudioManager::SoundController> _dragSoundController;
};

}  // namespace Game::Levels::Level010
