// What the consent dialog (UIPrivacyDialog) decides, without its pages and animations: whether the
// player must be asked, which page to show, and when the completion (advertising start-up) runs.
//
//   never agreed                       -> the consent page, every start until the player agrees
//   agreed, "PrivacyPolicy.Updated" 1  -> the update notice, once: the flag is cleared (and saved)
//                                         as the notice opens, so leaving it does not bring it back
//   agreed, no pending update          -> no dialog; the completion runs at once
//
// Agree stores "PrivacyPolicy.UserAgree" 1, saves, closes the dialog and then runs the completion.
// Closing the dialog any other way (the back key) runs nothing: advertising stays off for this run
// and, without a stored agreement, the consent page returns at the next start. The completion runs
// at most once per request.
//
// The dialog component owns one of these, shows the page RequestUserAgreement names and forwards
// its agree button and its closing to Agree and Dismiss.
#pragma once

#include <functional>

#include "game/services/privacy_sync.hpp"

namespace engine {
class Preferences;
}

namespace Game::UI::Dialogs {

class PrivacyConsent {
public:
    static constexpr const char* PREFERENCES_KEY = "PrivacyPolicy.UserAgree";
    static constexpr const char* PREFERENCES_UPDATED_KEY = "PrivacyPolicy.Updated";

    // The page the dialog shows: its "_tabLocalPolicy" or its "_tabUpdatedNotification".
    enum class Page { None, LocalPolicy, UpdatedNotification };
    enum class State {
        Idle,       // nothing requested yet
        NotNeeded,  // agreed before and nothing new: the completion has run, no dialog
        Asking,     // the dialog is up with page()
        Agreed,     // the player agreed: the completion has run
        Dismissed,  // the dialog went away without agreement: the completion will not run
    };

    // `store` is the world's preference store; it outlives the dialog.
    explicit PrivacyConsent(engine::Preferences& store) : _store(store) {}

    // Keeps `callbackHandler` and decides. Page::None: the completion has already run and no
    // dialog opens; otherwise the dialog must open on the page returned.
    Page RequestUserAgreement(std::function<void()> callbackHandler);
    // The agree button: stores the agreement and saves, calls `closeDialog`, then runs the completion.
    void Agree(const std::function<void()>& closeDialog = {});
    // The dialog closed without agreement. The completion is dropped.
    void Dismiss();

    State state() const { return _state; }
    Page page() const { return _page; }

    // What the screen manager does with the privacy check's answer: a newer policy is remembered
    // (PREFERENCES_UPDATED_KEY 1, saved) for the notice at the next start; other answers change nothing.
    static void OnPrivacyResponse(engine::Preferences& store, PrivacySync::ResponseCode code);

private:
    void RunCompletion();

    engine::Preferences& _store;
    std::function<void()> _callbackHandler;
    State _state = State::Idle;
    Page _page = Page::None;
};

}  // namespace Game::UI::Dialogs
