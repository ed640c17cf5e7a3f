// Renders the game's icon (an SVG) as the PNG sizes a desktop's icon theme wants:
//   roomlock_icon_render ICON.svg OUT_FOLDER NAME SIZE...
// writes OUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size, the hicolor theme's layout.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/image_io.hpp"
#include "engine/render/sprite.hpp"

// Loads the picture once, then handles the sizes in argument order, so a bad size or a failed save
// ends the run with the earlier PNGs already on disk. Returns 2 for bad arguments and 1 when
// loading, drawing or saving fails.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: roomlock_icon_render ICON.svg OUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    std::string error;
    auto icon = engine::LoadSprite(argv[1], error);
    // The width must be positive because the loop divides by it to get each scale.
    if (!icon || !icon->isVector() || icon->pixelSize().x <= 0) {
        std::fprintf(stderr, "roomlock_icon_render: %s: %s\n", argv[1], error.empty() ? "not an SVG picture" : error.c_str());
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that doesn't start with a number, so "abc" is refused here too.
        if (size <= 0 || size > 4096) {
            std::fprintf(stderr, "roomlock_icon_render: bad size '%s'\n", argv[i]);
            return 2;
        }
        // Scale relative to the picture's own width: 64 wide at size 256 gives 4.
        auto picture = icon->TextureForScale(static_cast<float>(size) / icon->pixelSize().x);
        const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / dimension / "apps";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (std::string(argv[3]) + ".png")).string();
        if (!picture || !engine::SavePng(*picture, file, error)) {
            std::fprintf(stderr, "roomlock_icon_render: %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
