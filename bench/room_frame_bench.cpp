// What a room's frame costs when a level loads: the theme's shell (walls, floor and ceiling in nine
// tiles, the largest picture of a room) parsed and rasterised at the scale a screen needs, 0.5 for a
// 540x960 phone and 1.0 for the 1080x1920 design size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite.hpp"

namespace {

constexpr const char* FRAME_THEMES[] = {"davinci", "egypt", "england", "magic", "maya", "pirate", "steampunk"};
constexpr const char* SHELL_TILES[] = {"top_left", "top", "top_right", "left", "back", "right", "bottom_left", "bottom", "bottom_right"};

void BM_RoomShellRasterise(benchmark::State& state) {
    const std::string theme = FRAME_THEMES[state.range(0)];
    const float scale = static_cast<float>(state.range(1)) / 100.0f;
    std::vector<std::string> texts;
    size_t bytes = 0;
    for (const char* tile : SHELL_TILES) {
        const auto path = engine::AssetManager::DefaultRoot() / "sprites" / "rooms" / theme / ("shell_" + std::string(tile) + ".svg");
        std::ifstream in(path, std::ios::binary);
        texts.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (texts.back().empty()) {
            state.SkipWithError(("cannot read " + path.string()).c_str());
            return;
        }
        bytes += texts.back().size();
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::string error;
            auto sprite = engine::LoadSvgSprite(text, theme, error);
            if (!sprite) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(sprite->TextureForScale(scale));
        }
    }
    state.SetLabel(theme + " " + std::to_string(bytes / 1024) + " KiB");
}

BENCHMARK(BM_RoomShellRasterise)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {50, 100}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
