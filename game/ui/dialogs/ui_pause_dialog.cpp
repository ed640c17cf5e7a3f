/*
 * Turns the pause dialog's buttons into events and manager calls, with a different outcome for a
 * hidden-object search and for a room. The current screen's type makes that choice, and it is
 * asked afresh on each call rather than stored. Leaving, restarting and skipping go out as events
 * on the EventsManager, while resuming a search goes straight to HOGManager. OnDisable is the
 * safety net for a search that is still paused when the dialog goes away.
 */
#include "game/ui/dialogs/ui_pause_dialog.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/progression/level_events.hpp"
#include "game/services/ads_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

namespace {
// Sends a default-made event of type E. Without an EventsManager the request is dropped silently.
template <class E>
void TriggerPauseEvent() {
    E event;
    if (Managers::EventsManager* bus = Managers::EventsManager::Instance()) bus->TriggerEvent(event);
}

bool RewardedVideoReady() {
    Managers::AdsManager* ads = Managers::AdsManager::Instance();
    return ads && ads->IsRewardedVideoLoaded();
}
}  // namespace

// With no UIManager or no current screen the answer is false, so the callers treat it as a room.
bool UIPauseDialog::OnHogScreen() {
    Managers::UIManager* manager = Managers::UIManager::Instance();
    Screens::UIScreen* screen = manager ? manager->GetCurrentScreen() : nullptr;
    return screen && screen->type == Screens::UIScreen::Type::Hog;
}

void UIPauseDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    (void)time;
    // The badge and the buttons are set before the base Show, so the dialog never slides in with
    // the state of its last opening. The badge is not refreshed while the dialog is open.
    if (engine::GameObject* badge = videoAdsIcon.Get()) badge->SetActive(RewardedVideoReady());
    const bool hog = OnHogScreen();
    if (engine::GameObject* restart = restartButton.Get()) restart->SetActive(!hog);
    if (engine::GameObject* skip = skipButton.Get()) skip->SetActive(!hog);
    UIDialog::Show(std::move(callback), SHOW_TIME, std::move(data));
}

void UIPauseDialog::Continue() {
    // The screen is read before hiding, so the answer cannot depend on what HideDialog changes.
    const bool hog = OnHogScreen();
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->HideDialog(nullptr, false);
    if (hog)
        if (Managers::HOGManager* search = Managers::HOGManager::Instance()) search->Continue();
}

void UIPauseDialog::Menu() {
    const bool hog = OnHogScreen();
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->HideDialog(nullptr, false);
    // Sent after the hide request, so the listeners run with the dialog already told to close.
    if (hog) TriggerPauseEvent<LeaveHOGLocationEvent>();
    else TriggerPauseEvent<LeaveLevelEvent>();
}

void UIPauseDialog::Restart() { TriggerPauseEvent<RestartLevelEvent>(); }

void UIPauseDialog::Skip() {
    // Readiness is asked again here, so the outcome can differ from the badge if a video arrived
    // or expired since Show. With a video this method sends no skip event itself; that is left to
    // the offer it opens.
    if (RewardedVideoReady()) {
        if (Managers::UIManager* manager = Managers::UIManager::Instance())
            manager->ShowDialog(Type::Rewarded, UIHover::HoverType::Black, Managers::UIManager::DIALOG_HOVER_ALPHA, nullptr,
                                Managers::UIManager::DIALOG_SHOW_TIME, nullptr);
        return;
    }
    TriggerPauseEvent<SkipLevelEvent>();
}

void UIPauseDialog::OnDisable() {
    // The back key closes the dialog through the manager, past Continue: a search paused behind it
    // would stay frozen. Continuing a search that runs, or none, does nothing.
    if (!OnHogScreen()) return;
    Managers::HOGManager* search = Managers::HOGManager::Instance();
    HOG::HOGController* controller = search ? search->currentLocationController() : nullptr;
    // A controller is found only through search, so search is not null here. The tests leave alone
    // a search that is already running again or has been completed.
    if (controller && controller->paused() && !controller->finished()) search->Continue();
}

ROOMLOCK_REGISTER_COMPONENT(UIPauseDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("videoAdsIcon", &UIPauseDialog::videoAdsIcon);
    t.Field("restartButton", &UIPauseDialog::restartButton);
    t.Field("skipButton", &UIPauseDialog::skipButton);
    t.Method("Continue", &UIPauseDialog::Continue);
    t.Method("Menu", &UIPauseDialog::Menu);
    t.Method("Skip", &UIPauseDialog::Skip);
    t.Method("Restart", &UIPauseDialog::Restart);
});

}  // namespace Game::UI::Dialogs
