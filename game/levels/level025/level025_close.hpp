// Room 25: the close control on the dial panel: a tap puts the panel away unsolved.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Levels::Level025 {

class Level025Controller;

class Level025Close : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level025Controller> controller;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels::Level025
