// How AdsManager opens the NoAds dialog when a rewarded video is asked for and none is loaded.
//
// The dialog belongs to the interface manager (UIManager::ShowDialog(NoAds, Black, 0.8, none, 0.3,
// none)); until that is wired, whoever owns the dialog sets `open` on this world system. Left unset,
// the request is written to the log, so nothing is lost silently.
#pragma once

#include <functional>

#include "engine/scene/world.hpp"

namespace Game::Services {

class AdsNoAdsDialog : public engine::System {
public:
    explicit AdsNoAdsDialog(engine::World&) {}

    std::function<void()> open;
};

}  // namespace Game::Services
