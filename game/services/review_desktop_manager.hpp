// The review flow on desktop, where there is no store client: preparing always works (unless told
// to fail), and launching opens this game's store page through the world's MarketLinkService. Both
// answer at the next frame, as a real store would answer later, never inside the call.
//
// The failure switches are for tests and for trying the rating dialog's fallbacks by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/review_manager.hpp"

namespace engine {
class World;
}

namespace Game {

struct DesktopReviewSettings {
    bool failRequest = false;  // RequestReviewFlow ends with an error
    bool failLaunch = false;   // LaunchReviewFlow ends with an error and opens nothing
};

class DesktopReviewManager final : public IReviewManager {
public:
    using Settings = DesktopReviewSettings;

    static constexpr const char* REQUEST_FAILED = "the review flow is not available";
    static constexpr const char* LAUNCH_FAILED = "the review flow could not be launched";
    static constexpr const char* NOT_PREPARED = "no review prepared by this review manager";
    static constexpr const char* PAGE_NOT_OPENED = "the store page could not be opened";

    // Answers come in `world`'s Input phase; pending ones die with the manager.
    explicit DesktopReviewManager(engine::World& world, Settings settings = {});
    ~DesktopReviewManager() override;
    DesktopReviewManager(const DesktopReviewManager&) = delete;
    DesktopReviewManager& operator=(const DesktopReviewManager&) = delete;

    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewFlowLaunch> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

    Settings settings;

private:
    struct Pending {
        std::shared_ptr<ReviewFlowRequest> request;
        std::shared_ptr<ReviewFlowLaunch> launch;
        std::shared_ptr<ReviewInfo> info;
        bool fail = false;  // the settings as they were at the call
    };
    void Answer();

    engine::World& _world;
    int _hook = 0;
    std::vector<Pending> _pending;
};

}  // namespace Game
