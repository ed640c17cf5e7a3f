/*
 * Queues each request and launch in one pending list and answers them from a hook in the world's
 * Input phase, so the caller gets its operation back unfinished and can start waiting on it. A
 * request yields a fresh review object, and the launch later checks that object's type before
 * opening the store page.
 */
#include "game/services/review_desktop_manager.hpp"

#include <utility>

#include "engine/scene/world.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"

namespace Game {

namespace {

// Carries no data; its dynamic type is what marks a review as prepared here.
class DesktopReviewInfo final : public ReviewInfo {};

// Answers after the frame's other input work.
constexpr int ANSWER_ORDER = 2000;

}  // namespace

DesktopReviewManager::DesktopReviewManager(engine::World& world, Settings settings)
    : settings(settings), _world(world) {
    // The hook captures `this`, so the destructor has to remove it.
    _hook = _world.AddPhaseHook(engine::FramePhase::Input, ANSWER_ORDER, [this] { Answer(); });
}

DesktopReviewManager::~DesktopReviewManager() { _world.RemovePhaseHook(_hook); }

std::shared_ptr<ReviewFlowRequest> DesktopReviewManager::RequestReviewFlow() {
    auto request = std::make_shared<ReviewFlowRequest>();
    // The fail flag is copied now, so changing `settings` later does not alter a request already
    // waiting.
    _pending.push_back({request, nullptr, std::make_shared<DesktopReviewInfo>(), settings.failRequest});
    return request;
}

std::shared_ptr<ReviewFlowLaunch> DesktopReviewManager::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) {
    auto launch = std::make_shared<ReviewFlowLaunch>();
    _pending.push_back({nullptr, launch, std::move(info), settings.failLaunch});
    return launch;
}

void DesktopReviewManager::Answer() {
    if (_pending.empty()) return;
    // Whatever a completion starts waits for the next frame. A completion may also destroy this
    // manager, so nothing below touches a member.
    std::vector<Pending> answering;
    answering.swap(_pending);
    engine::World& world = _world;
    // Each entry shares ownership of its operation, which therefore survives until answered even
    // if the caller dropped it.
    for (Pending& p : answering) {
        engine::World::Guard(nullptr, "review flow answer", [&] {
            if (p.request) {
                if (p.fail)
                    p.request->Fail(REQUEST_FAILED);
                else
                    p.request->Complete(std::move(p.info));
            } else if (p.fail) {
                p.launch->Complete(LAUNCH_FAILED);
            } else if (!dynamic_cast<const DesktopReviewInfo*>(p.info.get())) {
                // The cast gives null both for a null info and for another provider's type, so
                // both end here.
                p.launch->Complete(NOT_PREPARED);
            } else {
                const bool opened =
                    world.GetSystem<MarketLinkService>().Open(UIMarketLink::StorePageLink(UIMarketLink::STORE_ID));
                p.launch->Complete(opened ? "" : PAGE_NOT_OPENED);
            }
        });
    }
}

}  // namespace Game
