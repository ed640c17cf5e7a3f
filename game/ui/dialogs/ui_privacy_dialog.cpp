/*
 * Connects the consent logic in PrivacyConsent to a dialog on screen. Start creates that object
 * and registers this component with UIManager, which can then call RequestUserAgreement. The
 * request names a page, the matching tab is switched on and the manager opens the dialog. From
 * there the consent state decides what counts: Agree and OnDisable act only while it is Asking.
 */
#include "game/ui/dialogs/ui_privacy_dialog.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/services/market_link_service.hpp"
#include "game/services/privacy_sync.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

void UIPrivacyDialog::Start() {
    UIDialog::Start();
    // Created before the registration below, so a request made as soon as the manager knows this
    // controller finds it ready.
    _consent = std::make_unique<PrivacyConsent>(world().GetSystem<engine::Preferences>());
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->SetPrivacyDialogController(this);
    else engine::Log::Error("UIPrivacyDialog: there is no UIManager; the consent sequence does not start");
}

void UIPrivacyDialog::RequestUserAgreement(std::function<void()> callbackHandler) {
    // Covers a request that arrives before Start.
    if (!_consent) _consent = std::make_unique<PrivacyConsent>(world().GetSystem<engine::Preferences>());
    PrivacyConsent::Page page = _consent->RequestUserAgreement(std::move(callbackHandler));
    // None means there is nothing to ask, so no dialog opens.
    if (page == PrivacyConsent::Page::None) return;
    // The tab is chosen before the dialog opens, so the wrong page is not seen first.
    ShowPage(page);
    Managers::UIManager* manager = Managers::UIManager::Instance();
    if (!manager) {
        engine::Log::Error("UIPrivacyDialog: there is no UIManager to open the consent dialog");
        return;
    }
    // The dialog gets an empty callback because the completion was already handed to
    // PrivacyConsent.
    manager->ShowDialog(Type::PrivacyPolicy, UIHover::HoverType::Black, 0.8f, {}, 0.3f, nullptr);
}

void UIPrivacyDialog::ShowPage(PrivacyConsent::Page page) {
    // Every page other than LocalPolicy selects the updated notification; None has been filtered
    // out by the caller.
    const bool local = page == PrivacyConsent::Page::LocalPolicy;
    engine::GameObject* localTab = _tabLocalPolicy.Get();
    engine::GameObject* updatedTab = _tabUpdatedNotification.Get();
    if (!localTab || !updatedTab) {
        engine::Log::Warning("UIPrivacyDialog: _tabLocalPolicy or _tabUpdatedNotification is not set; the dialog opens on its own layout");
    }
    if (localTab) localTab->SetActive(local);
    if (updatedTab) updatedTab->SetActive(!local);
}

void UIPrivacyDialog::Agree() {
    // A repeated press, once the question is settled, does nothing.
    if (!_consent || _consent->state() != PrivacyConsent::State::Asking) return;
    // Closing is passed in as a step, so PrivacyConsent decides when it happens relative to its
    // own work.
    _consent->Agree([this] { Close(); });
}

void UIPrivacyDialog::OpenPolicy() {
    world().GetSystem<MarketLinkService>().Open(PrivacySync::URL);
}

void UIPrivacyDialog::OnDisable() {
    UIDialog::OnDisable();
    if (_consent && _consent->state() == PrivacyConsent::State::Asking) _consent->Dismiss();
}

ROOMLOCK_REGISTER_COMPONENT(UIPrivacyDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("_tabLocalPolicy", &UIPrivacyDialog::_tabLocalPolicy);
    t.Field("_tabUpdatedNotification", &UIPrivacyDialog::_tabUpdatedNotification);
    t.Method("Agree", &UIPrivacyDialog::Agree);
    t.Method("OpenPolicy", &UIPrivacyDialog::OpenPolicy);
});

}  // namespace Game::UI::Dialogs
