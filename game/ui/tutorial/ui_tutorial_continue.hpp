// The continue button of a tutorial step: a click completes the step now shown
// (UIManager::CompleteTutorialState). A button of a step that a later step has covered hides its
// own step instead (UITutorialController::CompleteStepOf); outside an overlay it does the former.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::UI::Tutorial {

class UITutorialContinue : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Continue();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::UI::Tutorial
