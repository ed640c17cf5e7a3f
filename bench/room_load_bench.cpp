// Loading a room behind the gates, cold: a fresh world (so nothing is cached) loads a shipped
// room's template with every sprite it names, instantiates it and rasterises each sprite it shows
// at a 540x960 phone's scale (0.5). Rooms 12 and 13 carry the most pictures of the Egypt rooms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/instantiate.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/progression/level_controller.hpp"

namespace {

constexpr const char* ROOMS[] = {"templates/levels/level005.json", "templates/levels/level012.json",
                                 "templates/levels/level013.json"};

void BM_RoomLoadCold(benchmark::State& state) {
    const std::string path = ROOMS[state.range(0)];
    int pictures = 0;
    for (auto _ : state) {
        engine::World world;
        engine::GameObject* room = engine::Instantiate(world, path);
        if (!room || !room->GetComponent<Game::LevelController>()) {
            state.SkipWithError(("cannot load " + path).c_str());
            return;
        }
        pictures = 0;
        for (engine::SpriteRenderer* renderer : room->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (renderer->sprite()) {
                benchmark::DoNotOptimize(renderer->sprite()->TextureForScale(0.5f));
                ++pictures;
            }
    }
    state.SetLabel(path);
    state.counters["sprites"] = pictures;
}

BENCHMARK(BM_RoomLoadCold)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
