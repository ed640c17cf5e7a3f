/*
 * Holds the analytics SDK together with the user id and creates both on first use if none was
 * installed.
 */
#include "game/services/analytics_backend.hpp"

#include <filesystem>

#include "engine/platform/device_id.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/services/analytics_local_sdk.hpp"

namespace Game::Services {

void AnalyticsBackend::Install(std::unique_ptr<AnalyticsSdk> sdk, std::string userId) {
    // Destroys the SDK held before, so references obtained earlier from sdk() must not be used
    // after this.
    _sdk = std::move(sdk);
    _userId = std::move(userId);
}

AnalyticsSdk& AnalyticsBackend::sdk() {
    // Either accessor creates the pair, so the id and the SDK match whichever is asked for first.
    if (!_sdk) MakeDefault();
    return *_sdk;
}

const std::string& AnalyticsBackend::userId() {
    if (!_sdk) MakeDefault();
    return _userId;
}

void AnalyticsBackend::MakeDefault() {
    // Stays empty without an open store, which also decides below where the id comes from.
    std::filesystem::path folder;
    if (const auto* preferences = _world.FindSystem<engine::Preferences>())
        if (preferences->store().isOpen()) folder = preferences->store().filePath().parent_path();
    LocalAnalyticsSdk::Options options;
    options.folder = folder;
    _sdk = std::make_unique<LocalAnalyticsSdk>(std::move(options));
    // The same file the platform services read, so this is the device's id.
    _userId = folder.empty() ? engine::DeviceId::Generate() : engine::DeviceId::LoadOrCreate(folder);
}

}  // namespace Game::Services
