/*
 * Offers a rewarded video and keeps the offer in step with whether one is ready. LateUpdate drives
 * a timer that calls Poll, which switches the button, the icon and the text together from a single
 * reading. The buttons close the dialog before anything else happens, so the hint reward arrives
 * through a callback after the dialog has gone from view.
 */
#include "game/ui/dialogs/ui_rewarded_dialog.hpp"

#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"
#include "game/hints/hints_context.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/progression/level_events.hpp"
#include "game/services/ads_manager.hpp"

namespace Game::UI::Dialogs {

void UIRewardedDialog::OnEnable() {
    UIDialog::OnEnable();
    _refreshTimer = FIRST_POLL;
}

void UIRewardedDialog::LateUpdate() {
    // With polling off the timer stands still and the dialog keeps the look its template gave it.
    if (!_checkConnection) return;
    _refreshTimer += world().time().deltaTime;
    if (_refreshTimer < POLL_INTERVAL) return;
    // Set to zero rather than reduced by the interval: starting from 99, subtracting 2 would poll
    // on dozens of frames in a row.
    _refreshTimer = 0;
    Poll();
}

void UIRewardedDialog::Poll() {
    Managers::AdsManager* ads = Managers::AdsManager::Instance();
    // A missing AdsManager counts as no video.
    const bool ready = ads && ads->IsRewardedVideoLoaded();
    if (engine::GameObject* watch = _watchButton.Get()) watch->SetActive(ready);
    if (engine::GameObject* wifi = _wifiIcon.Get()) wifi->SetActive(!ready);
    if (engine::Text* label = _descriptionLabel.Get()) {
        const std::string& key = ready ? _normalTranslationKey : _noConnectionTranslationKey;
        Managers::LanguageManager* language = Managers::LanguageManager::Instance();
        // Without a LanguageManager the label shows the raw key.
        label->SetText(language ? language->GetValue(key) : key);
    }
}

void UIRewardedDialog::Cancel() { Close(); }

void UIRewardedDialog::Watch() {
    Close();
    SkipLevelEvent skip;
    // Sent whether or not a video is ready; this method does not check.
    if (Managers::EventsManager* bus = Managers::EventsManager::Instance()) bus->TriggerEvent(skip);
}

void UIRewardedDialog::WatchForHint() {
    Close();
    Managers::AdsManager* ads = Managers::AdsManager::Instance();
    if (!ads) return;
    // The video can outlast the dialog. If the component is destroyed by the time it ends, the
    // result is dropped and no hint is bought.
    engine::Weak<UIRewardedDialog> self(this);
    ads->ShowRewardedVideo([self](bool finished) {
        if (UIRewardedDialog* dialog = self.Get()) dialog->OnRewardedVideoClosed(finished);
    });
}

void UIRewardedDialog::OnRewardedVideoClosed(bool finished) {
    if (!finished) return;
    // The hint is looked up when the video ends, not when the button is pressed, so the reward
    // goes to the hint that is current at that moment.
    Hints::HintsController* registry = Hints::HintsContext::hintsController();
    Hints::HintAdapter* hint = registry ? registry->CurrentHint() : nullptr;
    if (!hint) return;
    // Marked first, so Show acts on a hint that is already bought.
    hint->MarkAsBought();
    hint->Show();
}

ROOMLOCK_REGISTER_COMPONENT(UIRewardedDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("_watchButton", &UIRewardedDialog::_watchButton);
    t.Field("_wifiIcon", &UIRewardedDialog::_wifiIcon);
    t.Field("_descriptionLabel", &UIRewardedDialog::_descriptionLabel);
    t.Field("_normalTranslationKey", &UIRewardedDialog::_normalTranslationKey);
    t.Field("_noConnectionTranslationKey", &UIRewardedDialog::_noConnectionTranslationKey);
    t.Field("_checkConnection", &UIRewardedDialog::_checkConnection);
    t.Method("Cancel", &UIRewardedDialog::Cancel);
    // Both watch methods are registered because the level skip and the hint offer bind their
    // button to different ones.
    t.Method("Watch", &UIRewardedDialog::Watch);
    t.Method("WatchForHint", &UIRewardedDialog::WatchForHint);
});

}  // namespace Game::UI::Dialogs
