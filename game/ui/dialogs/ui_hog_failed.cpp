/*
 * Ends a failed search in one of two ways: Continue hides the dialog and sends the leave event,
 * while Replay calls HOGManager directly and sends no event of its own.
 */
#include "game/ui/dialogs/ui_hog_failed.hpp"

#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

using Managers::HOGManager;

void UIHogFailed::Continue() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->HideDialog(nullptr, false);
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) events->TriggerEvent(_leaveEvent);
}

void UIHogFailed::Replay() {
    HOGManager* manager = HOGManager::Instance();
    HOG::HOGLocationData* data = manager ? manager->currentLocationData() : nullptr;
    if (!data) {
        Close();
        return;
    }
    // Copied before the teardown, so nothing is read through data once ReplayCurrentLocation has
    // run; LoadLocation then needs only this value.
    const HOG::HOGLocationData::LocationType type = data->type;
    manager->ReplayCurrentLocation();
    // Torn down and nothing else would leave an empty picture under the dialog: play it again.
    manager->LoadLocation(type);
}

ROOMLOCK_REGISTER_COMPONENT(UIHogFailed, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Method("Continue", &UIHogFailed::Continue);
    t.Method("Replay", &UIHogFailed::Replay);
});

}  // namespace Game::UI::Dialogs
