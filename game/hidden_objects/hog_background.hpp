// The picture behind the objects: a tap on it (or on an object not being sought) is a miss, reported
// to the controller with the world point under the pointer.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::HOG {

class HOGController;

class HOGBackground : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<HOGController> controller;  // configured

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::HOG
