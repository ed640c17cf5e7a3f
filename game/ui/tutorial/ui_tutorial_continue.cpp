/*
 * Turns a click into the end of a tutorial step. The overlay above the button is asked first,
 * because it can tell a covered step from the current one; UIManager is the fallback.
 */
#include "game/ui/tutorial/ui_tutorial_continue.hpp"

#include "engine/reflect/registration.hpp"
#include "game/ui/tutorial/ui_tutorial_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Tutorial {

void UITutorialContinue::Continue() {
    if (auto* overlay = gameObject().GetComponentInParent<UITutorialController>()) {
        overlay->CompleteStepOf(transform());
        return;
    }
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->CompleteTutorialState();
}

void UITutorialContinue::OnPointerClick(const engine::PointerEventData&) { Continue(); }

ROOMLOCK_REGISTER_COMPONENT(UITutorialContinue, [](auto& t) { t.Method("Continue", &UITutorialContinue::Continue); });

}  // namespace Game::UI::Tutorial
