/*
 * Offers two actions to the dialog's template: one only closes the dialog, the other asks the
 * world's Application to quit without closing the dialog first.
 */
#include "game/ui/dialogs/ui_quit_dialog.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/ui/components/application.hpp"

namespace Game::UI::Dialogs {

void UIQuitDialog::Continue() { Close(); }

void UIQuitDialog::Quit() { world().GetSystem<Application>().Quit(); }

ROOMLOCK_REGISTER_COMPONENT(UIQuitDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Method("Continue", &UIQuitDialog::Continue);
    t.Method("Quit", &UIQuitDialog::Quit);
});

}  // namespace Game::UI::Dialogs
