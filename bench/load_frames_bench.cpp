// The longest frame a player sees while something loads, in a real window (run it under Xvfb:
// `xvfb-run -a -s "-screen 0 1200x2000x24" build/bench/engine_bench --benchmark_filter=LoadFrames`).
// One run boots the game on a fresh data folder and goes through what loads on the way in: the
// menu (boot to the menu with its consent dialog), the level list, the gates' first showing (from
// the request until they are closed), the first room behind them (until it is playable) and the
// first hidden-object location. Each phase reports its longest frame in ms (step, drawing and
// present; the frame cap's sleep is not counted); `boot_ms` is building the scene before the
// first frame and `menu_still_s` the time from then until the menu stood complete.
//
// `spot`: pictures outside a room load are rasterised on the main thread while drawing (the
// game's behaviour before every picture went to the raster worker); `worker`: as the game plays
// now (every miss on the worker, frames held until their pictures are in).
// LOAD_FRAMES_DEBUG=1 prints every frame over 50 ms split into the step, passing the frame to the
// window (texture copies included) and the present.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/walkthrough_player.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/draw_on_change_device.hpp"
#include "engine/render/frame_hold.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/scene_boot.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_manager.hpp"
#include "app/level_start.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double SETTLE_SECONDS = 0.5;  // still frames after the phase's goal before it ends
constexpr double PHASE_LIMIT_SECONDS = 10;

Game::UI::Dialogs::UIDialog* CurrentDialog() {
    auto* ui = Game::Managers::UIManager::Instance();
    return ui ? ui->GetCurrentDialog() : nullptr;
}

bool ScreenIs(Game::UI::Screens::UIScreen::Type type) {
    auto* ui = Game::Managers::UIManager::Instance();
    auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
    return screen && screen->GetScreenType() == type;
}

bool DialogIs(Game::UI::Dialogs::UIDialog::Type type) {
    auto* dialog = CurrentDialog();
    return dialog && dialog->type == type;
}

struct WindowRun {
    engine::World& world;
    engine::SdlWindow& window;
    engine::DrawOnChangeDevice& shown;
    engine::RasterWorker& rasters;
    bool holdFrames;
    engine::FrameHold hold;
    Clock::time_point start = Clock::now();
    Clock::time_point last = Clock::now();

    // One frame as the game's window loop runs it; returns its time in ms without the cap's sleep.
    double Frame() {
        window.PollEvents();
        const auto now = Clock::now();
        const float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        world.Step(dt);
        const auto stepped = Clock::now();
        const bool changed = holdFrames ? hold.Finish(shown, rasters, std::chrono::duration<double>(Clock::now() - start).count())
                                        : shown.FinishFrame();
        const auto finished = Clock::now();
        if (changed) window.Present();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
        if (std::getenv("LOAD_FRAMES_DEBUG") && ms > 50)
            std::fprintf(stderr, "frame %.0f ms: step %.0f, to window %.0f, present %.0f\n", ms,
                         std::chrono::duration<double, std::milli>(stepped - now).count(),
                         std::chrono::duration<double, std::milli>(finished - stepped).count(),
                         std::chrono::duration<double, std::milli>(Clock::now() - finished).count());
        if (!changed) window.WaitForFrame();
        return ms;
    }

    // Frames until `done` has held for SETTLE_SECONDS and no picture is outstanding; the longest
    // frame and the seconds until the goal was first met.
    std::pair<double, double> Phase(const std::function<bool()>& done) {
        double longest = 0, reached = -1;
        const auto begin = Clock::now();
        for (;;) {
            longest = std::max(longest, Frame());
            const double t = std::chrono::duration<double>(Clock::now() - begin).count();
            const bool goal = done() && rasters.outstanding() == 0 && !hold.holding();
            if (goal && reached < 0) reached = t;
            if (!goal) reached = -1;
            if ((reached >= 0 && t - reached >= SETTLE_SECONDS) || t > PHASE_LIMIT_SECONDS) break;
        }
        return {longest, reached};
    }
};

void BM_LoadFrames(benchmark::State& state, int width, int height, bool onWorker) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    engine::Log::SetStderr(false);
    engine::AudioSettings audio;
    audio.backend = engine::AudioBackend::Null;
    engine::AudioSystem::SetDefaultSettings(audio);
    const auto data = std::filesystem::temp_directory_path() / "roomlock-load-frames-bench";
    double boot = 0, menu = 0, list = 0, gates = 0, room = 0, hog = 0, menuShown = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.resizable = false;
        std::string error;
        auto window = engine::SdlWindow::Create(settings, error);
        if (!window) {
            state.SkipWithError(("cannot open a window: " + error).c_str());
            break;
        }
        engine::World world;
        window->BindScreen(&world.GetSystem<engine::Screen>());
        world.GetSystem<engine::Preferences>().Open(data);
        engine::DrawOnChangeDevice shown(window->device());
        world.GetSystem<engine::SceneRenderer>().SetDevice(&shown);
        auto& rasters = world.GetSystem<engine::RasterWorker>();
        rasters.enabled = true;
        rasters.deferAll = onWorker;
        WindowRun run{world, *window, shown, rasters, onWorker, {}};
        engine::LogCapture log(engine::LogLevel::Info);

        const auto bootStart = Clock::now();
        const bool booted = Game::BootScene(world, Game::BootSettings{}) != nullptr;
        boot = std::chrono::duration<double, std::milli>(Clock::now() - bootStart).count();
        if (!booted) {
            state.SkipWithError("the scene did not boot");
            break;
        }
        using Dialog = Game::UI::Dialogs::UIDialog::Type;
        using Screen = Game::UI::Screens::UIScreen::Type;
        auto [menuLongest, menuAt] = run.Phase([] { return ScreenIs(Screen::Menu) && DialogIs(Dialog::PrivacyPolicy); });
        menu = menuLongest;
        menuShown = menuAt;

        Game::Managers::UIManager::Instance()->ShowDialog(Dialog::Levels);
        list = run.Phase([] { return DialogIs(Dialog::Levels); }).first;

        app::StartLevel(1);
        log.Clear();
        gates = run.Phase([&log] { return log.Contains("Gates closed!"); }).first;
        room = run.Phase([&world] { return app::WalkthroughPlayer::RoomPlayable(world, 1); }).first;

        auto* hogs = Game::Managers::HOGManager::Instance();
        if (hogs && !hogs->locations.empty()) {
            hogs->LoadLocation(hogs->locations.front().type);
            hog = run.Phase([hogs] { return ScreenIs(Screen::Hog) && !hogs->loading() && !hogs->Locked(); }).first;
        }
        world.GetSystem<engine::SceneRenderer>().SetDevice(nullptr);
    }
    state.counters["boot_ms"] = boot;
    state.counters["menu_ms"] = menu;
    state.counters["menu_still_s"] = menuShown;
    state.counters["levels_ms"] = list;
    state.counters["gates_ms"] = gates;
    state.counters["room_ms"] = room;
    state.counters["hog_ms"] = hog;
    engine::Log::SetStderr(true);
}

const bool LOAD_FRAMES_REGISTERED = [] {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
        for (bool worker : {false, true}) {
            const std::string name = "BM_LoadFrames/" + std::to_string(w) + "x" + std::to_string(h) + (worker ? "/worker" : "/spot");
            benchmark::RegisterBenchmark(name.c_str(), BM_LoadFrames, w, h, worker)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
