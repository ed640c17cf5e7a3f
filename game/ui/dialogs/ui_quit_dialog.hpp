// The quit dialog: Continue closes it, Quit ends the application.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIQuitDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Continue();
    // Through the world's Application (game/ui/components/application.hpp).
    void Quit();
};

}  // namespace Game::UI::Dialogs
