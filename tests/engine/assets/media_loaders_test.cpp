// Sprites and clips load as assets; generated clips are found in the generated assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Loads a sprite and a sound clip through the asset manager from folders built for each test and
// removed at its end. Source assets and generated ones have separate roots under one base, so a
// test can show which root a file was found in. The base is named by process id alone, so only one
// of these objects may be alive at a time in a program.
struct Folders {
    fs::path base = fs::temp_directory_path() / ("roomlock-media-" + std::to_string(::getpid()));
    // Built from base, so base has to be declared first.
    fs::path root = base / "assets";
    fs::path generated = base / "generated";
    Folders() {
        fs::create_directories(root / "sprites");
        fs::create_directories(generated / "sounds");
    }
    ~Folders() { fs::remove_all(base); }
};

TEST(MediaLoadersTest, SpritesAndGeneratedClipsLoadThroughTheManager) {
    Folders f;
    fs::copy_file(fs::path(ROOMLOCK_TEST_DATA) / "sprites" / "quadrants.svg", f.root / "sprites" / "quadrants.svg");
    // 4410 mono samples at 44100 per second last 0.1 s, the length expected after the round trip
    // through the file.
    std::vector<float> samples(4410, 0.25f);
    std::string error;
    auto clip = AudioClip::FromSamples("Beep", samples, 1, 44100, error);
    ASSERT_TRUE(clip) << error;
    ASSERT_TRUE(SaveAudioClip(*clip, (f.generated / "sounds" / "Beep.wav").string(), error)) << error;

    World world;
    auto& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(f.root);
    // Beep.wav exists only under this root, so loading "sounds/Beep.wav" depends on the manager
    // looking beyond the main one.
    assets.SetGeneratedRoots({f.generated});
    auto sprite = assets.Load<Sprite>("sprites/quadrants.svg");
    ASSERT_TRUE(sprite);
    EXPECT_GT(sprite->size().x, 0);
    auto loaded = assets.Load<AudioClip>("sounds/Beep.wav");
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(loaded->length(), 0.1f, 1e-3);
}

TEST(MediaLoadersTest, AnSvgWithUnsupportedFeaturesIsAnErrorNamingTheLine) {
    Folders f;
    std::ofstream(f.root / "sprites" / "label.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n"
                                                       "<text x=\"1\" y=\"5\">7</text>\n</svg>\n";
    World world;
    auto& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(f.root);
    LogCapture log(LogLevel::Error);
    // Keeps the expected error off the console while the capture still receives it. The setting is
    // global, so it is switched back after the load.
    Log::SetStderr(false);
    EXPECT_FALSE(assets.Load<Sprite>("sprites/label.svg"));
    Log::SetStderr(true);
    EXPECT_TRUE(log.Contains("sprites/label.svg: line 2")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

}  // namespace
