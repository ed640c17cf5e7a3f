// Loading sprites: sizes, pivots and borders from files and settings, and clear errors that leave
// nothing half loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"
#include "offscreen_scene.hpp"

using namespace engine;
using namespace engine::testing;

namespace {

// Loads sprites from small files written on the spot and from fixtures, and checks sizes,
// settings, error texts and what is drawn when a picture cannot be made. TempDir supplies the
// folder: its name holds the process id, so test processes running side by side do not collide,
// and its destructor deletes the folder with everything in it. Two TempDir objects alive at once
// in one process would share that folder, so a test should hold just one.
class TempDir {
public:
    TempDir() : path(std::filesystem::temp_directory_path() / ("roomlock_sprites_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string Write(const std::string& name, const std::string& content) const {
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // file before the path is returned.
        std::ofstream(path / name, std::ios::binary) << content;
        return (path / name).string();
    }
    std::filesystem::path path;
};

TEST(SpriteTest, SizesPivotsAndBordersComeFromFilesAndSettings) {
    TempDir dir;
    std::string error;
    // 250 x 120 design pixels: 2.5 x 1.2 world units.
    auto svg = LoadSprite(dir.Write("wide.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 250 120' "
                                                "data-pivot='0.5 0' data-border='4 5 6 7'><rect width='250' height='120'/></svg>"),
                          error);
    ASSERT_TRUE(svg) << error;
    EXPECT_TRUE(svg->isVector());
    EXPECT_EQ(svg->name, "wide");
    EXPECT_EQ(svg->pixelSize(), (Vec2{250, 120}));
    EXPECT_NEAR(svg->size().x, 2.5f, 1e-6);
    EXPECT_NEAR(svg->size().y, 1.2f, 1e-6);
    EXPECT_EQ(svg->pivot(), (Vec2{0.5f, 0}));
    EXPECT_EQ(svg->border(), (Vec4{4, 5, 6, 7}));
    // Half scale of the 250 x 120 design gives a 125 x 60 raster.
    auto raster = svg->TextureForScale(0.5f);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->width(), 125);
    EXPECT_EQ(raster->height(), 60);

    // The settings come from the caller here, not from the file. At 30 pixels per unit the picture
    // measures exactly one world unit each way.
    auto png = LoadSprite(SpritePath("frame_30.png"), {.pivot = {0, 1}, .border = {10, 10, 10, 10}, .pixelsPerUnit = 30},
                          error);
    ASSERT_TRUE(png) << error;
    EXPECT_FALSE(png->isVector());
    EXPECT_EQ(png->size(), (Vec2{1, 1}));
    EXPECT_EQ(png->pivot(), (Vec2{0, 1}));
    EXPECT_EQ(png->TextureForScale(0.1f), png->TextureForScale(4));  // a bitmap has one picture

    // The file's content decides the kind, not its name.
    std::filesystem::copy_file(SpritePath("quadrants.svg"), dir.path / "quadrants.png");
    auto renamed = LoadSprite((dir.path / "quadrants.png").string(), error);
    ASSERT_TRUE(renamed) << error;
    EXPECT_TRUE(renamed->isVector());
}

// Every row must fail with a message that holds both the reason and the file's name. The log
// capture is in place before the last load, whose warning it has to catch.
TEST(SpriteTest, BadFilesGiveClearErrors) {
    TempDir dir;
    LogCapture log(LogLevel::Warning);
    struct Case {
        std::string path;
        const char* fragment;
    } cases[] = {
        {(dir.path / "missing.png").string(), "cannot open"},
        {dir.Write("garbage.png", "this is not an image"), "cannot load image"},
        {dir.Write("empty.svg", ""), "cannot load image"},
        {dir.Write("sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>"), "has no size"},
        {dir.Write("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5'><rect></svg>"),
         "does not match"},
        {dir.Write("badborder.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5' data-border='-1 0 0 0'/>"),
         "data-border"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LoadSprite(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.path << ": " << error;
        EXPECT_NE(error.find(std::filesystem::path(c.path).filename().string()), std::string::npos) << error;
    }
    // Art with unsupported features loads, with one warning naming the first problem.
    std::string error;
    EXPECT_TRUE(LoadSprite(SpritePath("unsupported.svg"), error)) << error;
    // A count of one proves that further problems in the same file do not add warnings of their
    // own.
    EXPECT_EQ(log.Count("unsupported.svg"), 1u);
    EXPECT_TRUE(log.Contains("line 3: colour"));
}

TEST(SpriteTest, AVectorSpriteThatCannotRasteriseIsSkippedWithOneError) {
    // Reports a valid 10 x 10 size, so the sprite can be built and placed; the failure comes when
    // a picture is requested.
    struct Failing : VectorImage {
        float width() const override { return 10; }
        float height() const override { return 10; }
        std::shared_ptr<Texture> Rasterize(int, std::string& error) const override {
            error = "no rasteriser";
            return nullptr;
        }
    };
    OffscreenScene s(40, 40, 0.2f);
    auto sprite = Sprite::FromVector(std::make_shared<Failing>());
    sprite->name = "doomed";
    s.Add("a", sprite, {0, 0});
    LogCapture log(LogLevel::Error);
    s.Frame();
    // The second frame meets the same failure again, and the count below must still be one, so the
    // error is not logged per frame.
    s.Frame();
    EXPECT_EQ(log.Count("'doomed' cannot be rasterised: no rasteriser"), 1u);
    // The sprite sits at the origin, the middle of the 40 x 40 frame, so background there shows it
    // was skipped.
    EXPECT_TRUE(ColorNear(s.frame->GetPixel32(20, 20), BACKGROUND));
}

}  // namespace
