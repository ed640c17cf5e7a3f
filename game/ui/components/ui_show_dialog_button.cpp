/*
 * Opens the dialog chosen by type, with the hover strength and timing taken from UIManager's
 * shared constants. A click and the registered method both go through ShowDialog, which does
 * nothing without a UIManager.
 */
#include "game/ui/components/ui_show_dialog_button.hpp"

#include "engine/reflect/registration.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

void UIShowDialogButton::ShowDialog() {
    if (Managers::UIManager* manager = Managers::UIManager::Instance())
        manager->ShowDialog(type, UIHover::HoverType::Black, Managers::UIManager::DIALOG_HOVER_ALPHA, nullptr,
                            Managers::UIManager::DIALOG_SHOW_TIME, nullptr);
}

void UIShowDialogButton::OnPointerClick(const engine::PointerEventData&) { ShowDialog(); }

ROOMLOCK_REGISTER_COMPONENT(UIShowDialogButton, [](auto& t) {
    t.Field("type", &UIShowDialogButton::type);
    t.Method("ShowDialog", &UIShowDialogButton::ShowDialog);
});

}  // namespace Game::UI
