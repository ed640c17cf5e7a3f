// Room 48: a knob between four sockets that turns its ring (`circleId`). Pressed while the board
// is free it shrinks to 0.9 in 0.13 s; let go after such a press it plays "Rotate" (volume 1, a
// pitch drawn between 0.8 and 1.1), grows back and turns its ring.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level048 {

class Level048Controller;

class Level048Button : public CacheBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float SCALE_SECONDS = 0.13f;
    static constexpr float MIN_PITCH = 0.8f;
    static constexpr float MAX_PITCH = 1.1f;

    engine::Weak<Level048Controller> controller;
    int circleId = 0;

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    float lastPitch() const { return _lastPitch; }

private:
    bool _pushed = false;
    float _restScale = 1.0f;
    float _lastPitch = 0.0f;
};

}  // namespace Game::Levels::Level048
