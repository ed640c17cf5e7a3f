/*
 * Drives the rating dialog around a review flow. Prepare fetches the review info and shows the
 * dialog only once it has it; Rate spends that info on a launch and falls back to the store page
 * on failure; Later just records the postponement. The routines share their state through a shared
 * pointer, so they can outlive the RateReviewFlow that created them.
 */
#include "game/services/rate_review_flow.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/managers/game_manager.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"
#include "game/services/rate_schedule.hpp"
#include "game/services/review_service.hpp"

namespace Game::UI::Dialogs {

namespace {

// Applies an answer to the player's preferences and puts them on storage.
template <class F>
void SaveAnswer(F&& change) {
    // Without a manager the answer is lost, but the callers still close the dialog.
    Managers::GameManager* manager = Managers::GameManager::Instance();
    if (!manager) {
        engine::Log::Error("GameManager is required to save the rating answer");
        return;
    }
    change(manager->GetPreferencesData());
    manager->ApplyDataChanges();
}

// Clears the launch flag however the launch routine ends (stopped with its host included).
struct LaunchGuard {
    explicit LaunchGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~LaunchGuard() { _flag = false; }
    LaunchGuard(const LaunchGuard&) = delete;
    LaunchGuard& operator=(const LaunchGuard&) = delete;

private:
    bool& _flag;
};

}  // namespace

RateReviewFlow::RateReviewFlow(engine::World& world) : _shared(std::make_shared<Shared>()) {
    // A plain pointer: the world must outlive any routine still holding the shared state.
    _shared->world = &world;
    _shared->reviewManager = world.GetSystem<ReviewService>().CreateManager();
}

engine::Routine RateReviewFlow::Prepare(std::function<void()> show) { return PrepareReview(_shared, std::move(show)); }

engine::Routine RateReviewFlow::Rate(std::function<void()> closeDialog) {
    return LaunchReview(_shared, std::move(closeDialog));
}

void RateReviewFlow::Later(const std::function<void()>& closeDialog) {
    if (closeDialog) closeDialog();
    SaveAnswer([](Data::PreferencesData& preferences) { RateSchedule::OnLater(preferences); });
}

engine::Routine RateReviewFlow::PrepareReview(std::shared_ptr<Shared> shared, std::function<void()> show) {
    std::shared_ptr<ReviewFlowRequest> request = shared->reviewManager->RequestReviewFlow();
    co_await request;
    // A request that succeeds without info counts as failed too, since Rate would have nothing to
    // launch with.
    if (request->Failed() || !request->reviewInfo()) {
        engine::Log::Info("Rating: no review flow, the dialog stays hidden: " + request->Error());
        co_return;
    }
    shared->playReviewInfo = request->reviewInfo();
    if (show) show();
}

engine::Routine RateReviewFlow::LaunchReview(std::shared_ptr<Shared> shared, std::function<void()> closeDialog) {
    // A second press during a launch ends here, saving nothing and not closing the dialog. The
    // test comes before the guard, whose destructor would otherwise clear the flag of the launch
    // still running.
    if (shared->launching) co_return;
    LaunchGuard guard(shared->launching);

    std::shared_ptr<ReviewFlowLaunch> launch = shared->reviewManager->LaunchReviewFlow(shared->playReviewInfo);
    co_await launch;
    // The info serves one launch, whatever its outcome; another needs a new Prepare.
    shared->playReviewInfo.reset();
    if (launch->Failed()) {
        engine::Log::Info("Rating: the review flow failed (" + launch->Error() + "); opening the store page");
        shared->world->GetSystem<MarketLinkService>().Open(UIMarketLink::StorePageLink(UIMarketLink::STORE_ID));
    }
    // Runs after a failed flow as well, so opening the store page also counts as rated, whatever
    // Open returned.
    SaveAnswer([](Data::PreferencesData& preferences) { RateSchedule::OnRated(preferences); });
    if (closeDialog) closeDialog();
}

}  // namespace Game::UI::Dialogs
