#include "game/services/privacy_consent.hpp"

#include <utility>

#include "engine/prefs/preferences.hpp"

namespace Game::UI::Dialogs {

PrivacyConsent::Page PrivacyConsent::RequestUserAgreement(std::function<void()> callbackHandler) {
    _callbackHandler = std::move(callbackHandler);
    if (_store.GetInt(PREFERENCES_KEY, 0) != 0) {
        if (_store.GetInt(PREFERENCES_UPDATED_KEY, 0) == 0) {
            _state = State::NotNeeded;
            _page = Page::None;
            RunCompletion();
            return _page;
        }
        // Told once: the flag goes before the notice is even seen.
        _store.SetInt(PREFERENCES_UPDATED_KEY, 0);
        _store.Flush();
        _page = Page::UpdatedNotification;
    } else {
        _page = Page::LocalPolicy;
    }
    _state = State::Asking;
    return _page;
}

void PrivacyConsent::Agree(const std::function<void()>& closeDialog) {
    _store.SetInt(PREFERENCES_KEY, 1);
    _store.Flush();
    if (_state == State::Asking) _state = State::Agreed;
    if (closeDialog) closeDialog();
    RunCompletion();
}

void PrivacyConsent::Dismiss() {
    if (_state != State::Asking) return;
    _state = State::Dismissed;
    _callbackHandler = nullptr;
}

void PrivacyConsent::RunCompletion() {
    // Taken out first: a second press of the button, or a completion that asks again, runs nothing twice.
    std::function<void()> completion = std::exchange(_callbackHandler, nullptr);
    if (completion) completion();
}

void PrivacyConsent::OnPrivacyResponse(engine::Preferences& store, PrivacySync::ResponseCode code) {
    if (code != PrivacySync::ResponseCode::PrivacyUpdated) return;
    store.SetInt(PREFERENCES_UPDATED_KEY, 1);
    store.Flush();
}

}  // namespace Game::UI::Dialogs
