// What the consent sequence needs from the consent dialog. The dialog (a UIDialog of type
// PrivacyPolicy) implements this and hands itself to UIManager::SetPrivacyDialogController before
// its first frame.
#pragma once

#include <functional>

namespace Game::UI {

class IPrivacyDialogController {
public:
    virtual ~IPrivacyDialogController() = default;
    // Decides whether to ask the player; runs `callbackHandler` once the player need not, or does, agree.
    virtual void RequestUserAgreement(std::function<void()> callbackHandler) = 0;
};

}  // namespace Game::UI
