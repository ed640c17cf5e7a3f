/*
 * Puts a review preparation in front of the ordinary dialog opening. Show hands the base Show to
 * RateReviewFlow as a step to run later, and the two buttons likewise pass Close to the flow,
 * which decides when to call it.
 */
#include "game/ui/dialogs/ui_rate_dialog.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "game/core/coroutines_executor.hpp"

namespace Game::UI::Dialogs {

void UIRateDialog::Awake() {
    UIDialog::Awake();
    flow();
}

// Made on first use, so Show works even if it comes before Awake.
RateReviewFlow& UIRateDialog::flow() {
    if (!_flow) _flow = std::make_unique<RateReviewFlow>(world());
    return *_flow;
}

void UIRateDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    engine::Weak<UIRateDialog> self(this);
    auto show = [self, callback = std::move(callback), time, data]() mutable {
        // The qualified call goes to the base Show; a plain one would land in this override and
        // start another preparation. The callback is moved out, so this step is meant to run once.
        if (UIRateDialog* dialog = self.Get()) dialog->UIDialog::Show(std::move(callback), time, data);
    };
    CoroutinesExecutor::Instance()->Run(flow().Prepare(std::move(show)));
}

void UIRateDialog::Rate() {
    engine::Weak<UIRateDialog> self(this);
    engine::StartRoutine(*this, flow().Rate([self] {
        if (UIRateDialog* dialog = self.Get()) dialog->Close();
    }));
}

void UIRateDialog::Later() {
    flow().Later([this] { Close(); });
}

ROOMLOCK_REGISTER_COMPONENT(UIRateDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Method("Rate", &UIRateDialog::Rate);
    t.Method("Later", &UIRateDialog::Later);
});

}  // namespace Game::UI::Dialogs
