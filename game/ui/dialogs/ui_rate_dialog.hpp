// The rating dialog: prepares a store review before it shows (nothing shows when the store
// refuses), then Rate launches the review and Later asks again twenty levels on. RateReviewFlow
// holds what it does; this component gives it the dialog's own show and close.
#pragma once

#include <memory>

#include "engine/reflect/component_name.hpp"
#include "game/services/rate_review_flow.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIRateDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Prepares a review on the shared routine host; the dialog shows only once one is prepared.
    void Show(Action callback, float time, std::shared_ptr<IDialogData> data) override;
    void Rate();
    void Later();

    void Awake() override;

private:
    RateReviewFlow& flow();

    std::unique_ptr<RateReviewFlow> _flow;
};

}  // namespace Game::UI::Dialogs
