// One drawn frame of each room's busiest panel at 540x960 (software renderer, offscreen): every
// object of the room with a SlidingPanel is slid to its shown place in turn, the one that draws
// the most renderers is kept out, and one frame (step and drawing, pictures already rasterised)
// is timed. A room without a panel times the room itself. One benchmark per room of the shipped
// level list, by level id (`--benchmark_filter=RoomPanelFrame/level031`); the label names the panel.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shipped_rooms.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/common/sliding_panel.hpp"

namespace {

constexpr int SCREEN_WIDTH = 540, SCREEN_HEIGHT = 960;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float DESIGN_HALF_HEIGHT = 9.6f;  // the game's camera: 19.2 units tall

struct RoomView {
    std::unique_ptr<engine::SdlOffscreenTarget> target;
    engine::World world;
    engine::GameObject* room = nullptr;

    explicit RoomView(const std::string& path, std::string& error) {
        target = engine::SdlOffscreenTarget::Create(SCREEN_WIDTH, SCREEN_HEIGHT, error);
        if (!target) return;
        world.GetSystem<engine::Screen>().SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        world.GetSystem<engine::SceneRenderer>().SetDevice(&target->device());
        engine::GameObject& eye = world.CreateObject("Main Camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>().orthographicSize = DESIGN_HALF_HEIGHT;
        room = engine::Instantiate(world, path);
        if (!room) error = "cannot load " + path;
    }
    ~RoomView() { world.GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) world.Step(FRAME);
    }
    int Drawn() { return world.GetSystem<engine::SceneRenderer>().renderedCount(); }
};

// Slides `panel` out and waits until it has arrived; false when it cannot be shown.
bool ShowPanel(RoomView& view, Game::Levels::SlidingPanel& panel) {
    if (!panel.Show()) return false;
    view.Run(panel.moveSeconds + 0.1f);
    return panel.state() == Game::Levels::SlidingPanel::State::Shown;
}

void BM_RoomPanelFrame(benchmark::State& state, const std::string& path) {
    engine::Log::SetStderr(false);
    std::string error;
    RoomView view(path, error);
    if (!view.room) {
        engine::Log::SetStderr(true);
        state.SkipWithError(error.c_str());
        return;
    }
    view.Run(0.5f);  // everything has started
    // The busiest panel: each shown alone, counted, and slid back.
    Game::Levels::SlidingPanel* busiest = nullptr;
    int most = view.Drawn();
    for (Game::Levels::SlidingPanel* panel : view.room->GetComponentsInChildren<Game::Levels::SlidingPanel>(true)) {
        if (!panel->gameObject().activeInHierarchy() || !ShowPanel(view, *panel)) continue;
        view.world.Step(FRAME);
        if (!busiest || view.Drawn() > most) busiest = panel, most = view.Drawn();
        panel->Hide();
        view.Run(panel->moveSeconds + 0.1f);
    }
    if (busiest && !ShowPanel(view, *busiest)) busiest = nullptr;
    view.world.Step(FRAME);  // the panel's pictures rasterised at their drawn size
    for (auto _ : state) view.world.Step(FRAME);
    state.counters["renderers"] = view.Drawn();
    state.SetLabel(busiest ? busiest->transform().GetPath() : std::string("no panel: the room"));
    engine::Log::SetStderr(true);
}

const bool PANEL_FRAME_REGISTERED = [] {
    const std::vector<std::string> rooms = bench::ShippedRooms();
    for (size_t i = 0; i < rooms.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_RoomPanelFrame/" + bench::LevelName(i)).c_str(), BM_RoomPanelFrame, rooms[i])
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
