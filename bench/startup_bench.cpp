// Start-up to the first drawn menu frame, warm (the files are in the page cache after the first
// run): a fresh world boots the persistent scene, runs frames until the menu screen is current
// and draws that frame with the software renderer at the window's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/scene_boot.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_manager.hpp"

namespace {

bool MenuShown() {
    auto* ui = Game::Managers::UIManager::Instance();
    auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
    return screen && screen->GetScreenType() == Game::UI::Screens::UIScreen::Type::Menu;
}

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::AudioSettings audio;
    audio.backend = engine::AudioBackend::Null;
    engine::AudioSystem::SetDefaultSettings(audio);
    const auto data = std::filesystem::temp_directory_path() / "roomlock-startup-bench";
    std::filesystem::remove_all(data);
    int frames = 0;
    bool menu = false;
    for (auto _ : state) {
        std::string error;
        auto target = engine::SdlOffscreenTarget::Create(540, 960, error);
        engine::World world;
        world.GetSystem<engine::Screen>().SetSize(540, 960);
        world.GetSystem<engine::Preferences>().Open(data);
        auto& renderer = world.GetSystem<engine::SceneRenderer>();
        renderer.SetDevice(&target->device());
        renderer.enabled = false;
        Game::BootScene(world, Game::BootSettings{});
        frames = 0;
        do {
            renderer.enabled = MenuShown();
            world.Step(1.0f / 60.0f);
            ++frames;
        } while (!renderer.enabled && frames < 10);
        menu = renderer.enabled;

        renderer.SetDevice(nullptr);
    }
    state.counters["frames"] = frames;
    state.counters["menu"] = menu ? 1 : 0;
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

}  // namespace
