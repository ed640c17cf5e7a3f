// What the rating dialog (UIRateDialog) does, without its looks: it prepares a review before it
// shows, launches it from the rate button, and records the player's answer.
//
//   Prepare  asks the review client for a review flow; only when the store prepared one is `show`
//            called (the dialog's own show). A refusal shows nothing and saves nothing.
//   Rate     launches the prepared review and waits for it to end; then the prepared review is
//            dropped, and if the launch failed this game's store page opens instead. Either way the
//            player counts as rated: the preferences are saved and flushed, and `closeDialog` runs.
//            A second press while a launch runs does nothing.
//   Later    runs `closeDialog`, moves the offer twenty levels on, saves and flushes.
//
// Prepare and Rate are routines for the caller to start: Prepare on a host that is active while the
// dialog is not yet (the shared routine host), Rate on the dialog itself. They keep what they need
// alive themselves, so they may outlive this object; the callbacks must then be safe to call (check
// the dialog with a Weak handle). Links open only through the world's MarketLinkService.
#pragma once

#include <functional>
#include <memory>

#include "engine/routine/routine.hpp"
#include "game/services/review_manager.hpp"

namespace engine {
class World;
}

namespace Game::UI::Dialogs {

class RateReviewFlow {
public:
    // Creates the review client (ReviewService::CreateManager) of one dialog.
    explicit RateReviewFlow(engine::World& world);

    engine::Routine Prepare(std::function<void()> show);
    engine::Routine Rate(std::function<void()> closeDialog);
    void Later(const std::function<void()>& closeDialog);

    bool hasPreparedReview() const { return _shared->playReviewInfo != nullptr; }
    bool launching() const { return _shared->launching; }

private:
    struct Shared {
        engine::World* world = nullptr;
        std::unique_ptr<IReviewManager> reviewManager;
        std::shared_ptr<ReviewInfo> playReviewInfo;
        bool launching = false;
    };
    static engine::Routine PrepareReview(std::shared_ptr<Shared> shared, std::function<void()> show);
    static engine::Routine LaunchReview(std::shared_ptr<Shared> shared, std::function<void()> closeDialog);

    std::shared_ptr<Shared> _shared;
};

}  // namespace Game::UI::Dialogs
