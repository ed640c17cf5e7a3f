// A button that opens a dialog by its type (set in the template): on click,
// UIManager::ShowDialog(type, Black, 0.8, no callback, 0.3, no data). The help, levels, language,
// quit and hint dialogs and the game screen's pause open this way.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI {

class UIShowDialogButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    Dialogs::UIDialog::Type type = Dialogs::UIDialog::Type::Pause;

    void ShowDialog();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::UI
