#include "app/game_runner.hpp"

#include <cstdio>
#include <iostream>

#include "engine/core/log.hpp"
#include "engine/platform/platform_services_desktop.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/preference_dump.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace app {

namespace {

constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int HEADLESS_DEFAULT_FRAMES = 60;

int Fail(const std::string& message) {
    std::fprintf(stderr, "roomlock: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunGame(const Options& options) {
    engine::DataFolder folder = engine::DataFolder::Resolve(options.dataDir);
    if (!folder.ok()) return Fail(folder.error);
    engine::Log::OpenFile((folder.path / "roomlock.log").string());

    if (options.dumpPrefs) {
        engine::PreferenceStore store;
        store.Open(folder.path);
        engine::DumpPreferences(store, std::cout);
        return 0;
    }

    engine::DesktopPlatformServices platform(folder.path);
    engine::World world;
    if (options.seed) world.random().Seed(*options.seed);
    auto& screen = world.GetSystem<engine::Screen>();
    screen.SetSize(540, 960);
    screen.dpi = options.headless ? 300.0f : platform.screenDpi();
    auto& preferences = world.GetSystem<engine::Preferences>();
    preferences.Open(folder.path);

    int frames = options.frames.value_or(HEADLESS_DEFAULT_FRAMES);
    for (int i = 0; i < frames && !platform.quitRequested(); ++i) world.Step(HEADLESS_STEP);

    preferences.Flush();
    return 0;
}

}  // namespace app
