// Video clips as assets: manifests under videos/ loaded by the asset manager and checked by the
// asset checker, and a template video player calling its end event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/sprite_target.hpp"
#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/video/video_player.hpp"
#include "tests/engine/animation/temp_assets.hpp"

using namespace engine;
using engine::animation_testing::TempAssets;

namespace {

// Stands in for a sprite renderer: the player hands its frames to SetSprite, and the template's
// onEnd entry calls Close by its registered name. The tests read the current frame from shown and
// the number of end calls from closed.
class VidScreen : public Component, public ISpriteTarget {
public:
    ROOMLOCK_COMPONENT_NAME()
    std::shared_ptr<Sprite> shown;
    int closed = 0;
    std::shared_ptr<Sprite> GetSprite() const override { return shown; }
    void SetSprite(std::shared_ptr<Sprite> s) override { shown = std::move(s); }
    void Close() { ++closed; }
};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(VidScreen, [](auto& t) { t.Method("Close", &VidScreen::Close); });

namespace {

class VideoAssetsTest : public ::testing::Test {
protected:
    // The good clip is one red and one green frame at 4 frames a second, so it lasts 0.5 s. Frame
    // paths are relative to the manifest's folder, videos/. The bad manifest has two separate
    // faults, a rate of 0 and a frame file that is never written.
    void SetUp() override {
        assets.Png("videos/intro/1.png", {1, 0, 0, 1});
        assets.Png("videos/intro/2.png", {0, 1, 0, 1});
        assets.Text("videos/intro.json", R"({"frameRate": 4, "frames": ["intro/1.png", "intro/2.png"]})");
        assets.Text("videos/bad.json", R"({"frameRate": 0, "frames": ["intro/1.png", "intro/9.png"]})");
        assets.Text("templates/video_hint.json", R"({
          "name": "VideoHint",
          "components": [
            {"type": "VidScreen"},
            {"type": "VideoPlayer", "fields": {"clip": "videos/intro.json", "playOnAwake": true, "playbackSpeed": 2,
              "onEnd": [{"target": "", "component": "VidScreen", "method": "Close"}]}}
          ]
        })");
        manager.SetRoot(assets.root);
    }
    TempAssets assets;
    World world;
    // This refers to a system owned by world, so it has to be declared after it; members are
    // initialised in the order of declaration.
    AssetManager& manager = world.GetSystem<AssetManager>();
};

TEST_F(VideoAssetsTest, ATemplatePlayerPlaysItsClipAndCallsItsEndEvent) {
    // The first frame is checked before any step, so playOnAwake has to start the player and show
    // red during Instantiate.
    GameObject* hint = Instantiate(world, "templates/video_hint.json");
    ASSERT_TRUE(hint);
    VidScreen* screen = hint->GetComponent<VidScreen>();
    VideoPlayer* player = hint->GetComponent<VideoPlayer>();
    ASSERT_TRUE(screen && player && player->clip());
    EXPECT_TRUE(player->isPlaying()) << "plays on awake";
    ASSERT_TRUE(screen->shown);
    EXPECT_EQ(screen->shown->texture()->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    for (int i = 0; i < 8; ++i) world.Step(1.0f / 60);  // 0.133 s at double speed: past 1/4 s
    EXPECT_EQ(screen->shown->texture()->GetPixel32(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(screen->closed, 0);
    // Sixteen steps in all at double speed make 16 / 60 * 2 = 0.533 s of clip time, past its 0.5 s
    // end.
    for (int i = 0; i < 8; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(screen->closed, 1);
    EXPECT_FALSE(player->isPlaying());
}

// The same two faults are looked for twice: in the log after a failed Load, and in the checker's
// list. Each must have its own line, and frames[1] counts from 0, so it is the second entry,
// intro/9.png.
TEST_F(VideoAssetsTest, ManifestProblemsAreListedPerFieldAndFile) {
    LogCapture log;
    EXPECT_TRUE(manager.Load<VideoClip>("videos/intro.json"));
    EXPECT_FALSE(manager.Load<VideoClip>("videos/bad.json"));
    EXPECT_TRUE(log.Contains("videos/bad.json: frameRate: must be above 0"));
    EXPECT_TRUE(log.Contains("videos/bad.json: frames[1]: missing frame"));

    AssetChecker checker(manager);
    checker.Run();
    int bad = 0;
    for (const std::string& p : checker.problems()) {
        EXPECT_EQ(p.find("videos/intro.json"), std::string::npos) << p;
        EXPECT_EQ(p.find("templates/video_hint.json"), std::string::npos) << p;
        if (p.find("videos/bad.json") != std::string::npos) ++bad;
    }
    EXPECT_EQ(bad, 2) << "one line per problem";
}

}  // namespace
