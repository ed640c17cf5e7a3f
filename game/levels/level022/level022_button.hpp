// Room 22: one of the carved buttons (the row's class name, Level021Button, registered for this
// room as "Level022.Level021Button"). A tap tells the `controller`, which lights the button
// (`colorOn`, its collider off) or, after a wrong press, puts every button out (`colorOff`).
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level022 {

class Level021Controller;

class Level021Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Color colorOn{1, 1, 1, 1};
    engine::Color colorOff{0.55f, 0.55f, 0.55f, 1};
    engine::Weak<Level021Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void TurnOn();
    void TurnOff();
    void Disable();
};

}  // namespace Game::Levels::Level022
