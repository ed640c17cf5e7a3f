// What loading a room costs behind the gates: its template read and built, then every picture it
// shows (the shared frame included, the view through room 20's telescope too) rasterised at the
// scale of a 540x960 phone (0.5) and of the 1080x1920 design size (1.0). The asset cache is emptied
// after each load, as it is when the player moves on to another room.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace {

void BM_LoadRoom(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const float scale = static_cast<float>(state.range(1)) / 100.0f;
    char path[64];
    std::snprintf(path, sizeof path, "templates/levels/level%03d.json", level);
    engine::World world;
    engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();
    size_t pictures = 0;
    for (auto _ : state) {
        auto room = assets.Load<engine::Template>(path);
        if (!room) {
            state.SkipWithError((std::string("cannot load ") + path).c_str());
            return;
        }
        engine::GameObject* copy = engine::Instantiate(world, *room);
        pictures = 0;
        for (engine::SpriteRenderer* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (!renderer->sprite()) continue;
            benchmark::DoNotOptimize(renderer->sprite()->TextureForScale(scale));
            ++pictures;
        }
        state.PauseTiming();
        world.DestroyImmediate(copy);
        room.reset();
        assets.ReleaseUnused();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(pictures);
}

// Rooms 5 (for comparison) and 16 to 20; room 20, with the telescope's wide view and eyepiece, is
// the heaviest.
BENCHMARK(BM_LoadRoom)->ArgsProduct({{5, 16, 17, 18, 19, 20}, {50, 100}})->Unit(benchmark::kMillisecond);

}  // namespace
