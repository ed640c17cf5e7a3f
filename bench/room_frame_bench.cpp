// What a room's frame costs when a level loads: the theme's shell (walls, floor and ceiling, the
// largest sprite of a room) parsed and rasterised at the scale a screen needs, 0.5 for a 540x960
// phone and 1.0 for the 1080x1920 design size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite.hpp"

namespace {

constexpr const char* FRAME_THEMES[] = {"davinci", "egypt", "england", "magic", "maya", "pirate", "steampunk"};

void BM_RoomShellRasterise(benchmark::State& state) {
    const std::string theme = FRAME_THEMES[state.range(0)];
    const float scale = static_cast<float>(state.range(1)) / 100.0f;
    const auto path = engine::AssetManager::DefaultRoot() / "sprites" / "rooms" / theme / "shell.svg";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty()) {
        state.SkipWithError(("cannot read " + path.string()).c_str());
        return;
    }
    for (auto _ : state) {
        std::string error;
        auto sprite = engine::LoadSvgSprite(text, theme, error);
        if (!sprite) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(sprite->TextureForScale(scale));
    }
    state.SetLabel(theme + " " + std::to_string(text.size() / 1024) + " KiB");
}

BENCHMARK(BM_RoomShellRasterise)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {50, 100}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
