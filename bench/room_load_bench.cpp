// What loading a room costs behind the gates: its template read and instantiated by a fresh asset
// manager (every sprite parsed for the first time) and every picture in it rasterised at the scale
// of a 540x960 phone (0.5). One benchmark per room of the shipped level list, by level id, labelled
// with its template: `--benchmark_filter=RoomLoad/level031$` times one room.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "shipped_rooms.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr float PHONE_SCALE = 0.5f;

void BM_RoomLoad(benchmark::State& state, const std::string& path) {
    size_t pictures = 0;
    for (auto _ : state) {
        engine::World world;
        engine::GameObject* room = engine::Instantiate(world, path);
        if (!room) {
            state.SkipWithError(("cannot load " + path).c_str());
            return;
        }
        pictures = 0;
        for (engine::SpriteRenderer* renderer : room->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (const auto& sprite = renderer->sprite()) {
                benchmark::DoNotOptimize(sprite->TextureForScale(PHONE_SCALE));
                ++pictures;
            }
    }
    state.counters["pictures"] = static_cast<double>(pictures);
    state.SetLabel(path);
}

const bool ROOM_LOAD_REGISTERED = [] {
    const std::vector<std::string> rooms = bench::ShippedRooms();
    for (size_t i = 0; i < rooms.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_RoomLoad/" + bench::LevelName(i)).c_str(), BM_RoomLoad, rooms[i])->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
