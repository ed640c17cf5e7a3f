// The consent dialog: asks the player to accept the privacy policy before advertising starts.
//
// Before its first frame it hands itself to UIManager, which runs the consent sequence and then
// calls RequestUserAgreement. The decision (which page, when the completion runs) is PrivacyConsent's;
// this component shows the page it names (_tabLocalPolicy or _tabUpdatedNotification, the other one
// hidden) and forwards its buttons:
//   Agree       stores the agreement, closes the dialog, then starts advertising;
//   OpenPolicy  opens the published policy page through the world's MarketLinkService;
//   closing it any other way (the back key) runs nothing, so the page returns at the next start.
#pragma once

#include <memory>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/services/privacy_consent.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/i_privacy_dialog_controller.hpp"

namespace Game::UI::Dialogs {

class UIPrivacyDialog : public UIDialog, public IPrivacyDialogController {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Set in the template.
    engine::Weak<engine::GameObject> _tabLocalPolicy;
    engine::Weak<engine::GameObject> _tabUpdatedNotification;

    void RequestUserAgreement(std::function<void()> callbackHandler) override;
    void Agree();
    void OpenPolicy();

    // Null before Start.
    const PrivacyConsent* consent() const { return _consent.get(); }

    void Start() override;
    // Leaving the dialog while it still asks counts as a dismissal.
    void OnDisable() override;

private:
    void ShowPage(PrivacyConsent::Page page);

    std::unique_ptr<PrivacyConsent> _consent;
};

}  // namespace Game::UI::Dialogs
