// The store's in-app review flow, as the rating dialog uses it: ask the store to prepare a review
// (it may refuse), then launch the prepared review. Both finish later, on the main thread, so a
// routine can wait for them. Desktop builds use DesktopReviewManager; an Android build puts the
// store's own client behind the same interface.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/async_operation.hpp"

namespace Game {

// A review the store has prepared, handed back to launch it. Each provider has its own kind.
class ReviewInfo {
public:
    virtual ~ReviewInfo() = default;
};

// The answer to RequestReviewFlow: a prepared review, or an error.
class ReviewFlowRequest : public engine::AsyncOperation {
public:
    // Set once the request succeeded.
    const std::shared_ptr<ReviewInfo>& reviewInfo() const { return _reviewInfo; }

    // For providers, on the main thread.
    void Complete(std::shared_ptr<ReviewInfo> info) {
        _reviewInfo = std::move(info);
        Finish();
    }
    void Fail(std::string error) { Finish(error.empty() ? "review flow request failed" : std::move(error)); }

private:
    std::shared_ptr<ReviewInfo> _reviewInfo;
};

// The end of a launched review flow: with or without an error.
class ReviewFlowLaunch : public engine::AsyncOperation {
public:
    // For providers, on the main thread. An empty error means the flow ran.
    void Complete(std::string error = {}) { Finish(std::move(error)); }
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    // A null or foreign `info` fails the launch.
    virtual std::shared_ptr<ReviewFlowLaunch> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

}  // namespace Game
