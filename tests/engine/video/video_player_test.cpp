// Video clips as frame sequences: timing at game frame rates, the end callback, rendering into a
// texture, clips read from folders and manifests, and the errors a player reports.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/video/video_player.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// At this step a clip of 10 frames a second changes its picture every six steps; the step counts
// in the tests below follow from that.
constexpr float FRAME = 1.0f / 60.0f;

// Tests tell frames apart by the sprite's name or by its colour, so both are set here.
std::shared_ptr<Sprite> Solid(const std::string& name, Color color, int size = 2) {
    auto t = std::make_shared<Texture>(size, size);
    t->Fill(color);
    auto s = Sprite::FromTexture(t);
    s->name = name;
    return s;
}

// Frames are named v0, v1 and so on, so a test can read the position from the sprite shown. A
// failed build is reported with EXPECT because the function returns a value, and the caller then
// gets a null clip.
std::shared_ptr<VideoClip> NamedClip(int count, float rate) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i) frames.push_back(Solid("v" + std::to_string(i), Color::White()));
    std::string error;
    auto clip = VideoClip::FromSprites("numbers", frames, rate, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// The player and a sprite renderer share one object, and the player draws into that renderer
// without being told to. The order of the members matters: go comes from world, and renderer is
// added to go.
class VideoPlayerTest : public ::testing::Test {
protected:
    // Call this once, before any use of player, which is null until then. The listener counts
    // every end report in ends.
    VideoPlayer& Make(std::shared_ptr<VideoClip> clip) {
        player = &go.AddComponent<VideoPlayer>();
        player->SetClip(std::move(clip));
        player->AddEndListener([this](VideoPlayer&) { ++ends; });
        return *player;
    }
    void Steps(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    std::string Shown() const { return renderer.sprite() ? renderer.sprite()->name : "(none)"; }

    World world;
    GameObject& go = world.CreateObject("Screen");
    SpriteRenderer& renderer = go.AddComponent<SpriteRenderer>();
    VideoPlayer* player = nullptr;
    int ends = 0;
};

// Five frames at 10 a second last 0.5 s, which is 30 steps.
TEST_F(VideoPlayerTest, FramesFollowTheClipRateAndTheEndIsReportedOnce) {
    Make(NamedClip(5, 10));  // half a second
    player->Play();
    EXPECT_EQ(Shown(), "v0") << "the first frame shows at once";
    struct Case {
        int steps;
        const char* frame;
    };
    int done = 0;
    // The step counts are totals since Play, so only the difference to done is run. Steps 5 and 6,
    // and 17 and 18, lie on the two sides of a frame change: 5 / 60 s is still in v0, 6 / 60 = 0.1
    // s starts v1.
    for (Case c : {Case{5, "v0"}, Case{6, "v1"}, Case{17, "v2"}, Case{18, "v3"}, Case{29, "v4"}}) {
        Steps(c.steps - done);
        done = c.steps;
        EXPECT_EQ(Shown(), c.frame) << "after " << c.steps << " steps";
        EXPECT_TRUE(player->isPlaying());
    }
    EXPECT_EQ(ends, 0);
    Steps(1);  // 0.5 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Shown(), "v4") << "the last frame stays";
    // The time stops at the clip's length and does not run past it, and further steps must not
    // report the end again.
    EXPECT_DOUBLE_EQ(player->time(), player->length());
    Steps(30);
    EXPECT_EQ(ends, 1);

    player->Play();
    EXPECT_EQ(Shown(), "v0") << "a player that reached its end starts over";
    EXPECT_TRUE(player->isPlaying());
}

// At double speed the 0.5 s clip takes 15 steps a pass. After 18 steps the second pass is 3 / 60 *
// 2 = 0.1 s in, which is v1, and after 60 steps four passes are complete.
TEST_F(VideoPlayerTest, LoopingGoesOnAndReportsEachPass) {
    Make(NamedClip(5, 10));
    player->loop = true;
    player->playbackSpeed = 2;  // a pass every quarter second
    player->Play();
    Steps(15);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(), "v0");
    Steps(3);
    EXPECT_EQ(Shown(), "v1");
    Steps(42);
    EXPECT_EQ(ends, 4);
    EXPECT_TRUE(player->isPlaying());
}

// Twelve steps reach 0.2 s, the start of v2, and the 30 paused steps must add nothing. Playing on
// for six steps gives 0.3 s and v3, which shows that Play resumes after Pause, while after Stop it
// starts from v0.
TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndStopRewinds) {
    Make(NamedClip(5, 10));
    player->Play();
    Steps(12);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    Steps(30);
    EXPECT_EQ(Shown(), "v2");
    EXPECT_NEAR(player->time(), 0.2, 1e-5);
    player->Play();
    Steps(6);
    EXPECT_EQ(Shown(), "v3");
    player->Stop();
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(Shown(), "v3") << "the target keeps the last frame";
    player->Play();
    EXPECT_EQ(Shown(), "v0");
    go.SetActive(false);
    EXPECT_FALSE(player->isPlaying()) << "disabling stops";
}

// The frames are 2 x 2 and 8 x 8 and the target is 4 x 3, so neither fits without scaling. Pixel
// (3, 2) is the corner opposite (0, 0), and a frame copied without stretching would leave it
// unpainted.
TEST_F(VideoPlayerTest, PlaysIntoAWritableTexture) {
    std::string error;
    auto clip = VideoClip::FromSprites("colours", {Solid("red", {1, 0, 0, 1}), Solid("green", {0, 1, 0, 1}, 8)}, 10, error);
    ASSERT_TRUE(clip) << error;
    Make(clip);
    player->renderMode = VideoRenderMode::Texture;
    player->targetTexture = std::make_shared<Texture>(4, 3);
    unsigned version = player->targetTexture->version();
    player->Play();
    EXPECT_EQ(player->targetTexture->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(player->targetTexture->GetPixel32(3, 2), (Color32{255, 0, 0, 255}));
    EXPECT_GT(player->targetTexture->version(), version) << "devices are told to upload it again";
    Steps(6);
    EXPECT_EQ(player->targetTexture->GetPixel32(2, 1), (Color32{0, 255, 0, 255})) << "frames of any size are stretched";
    EXPECT_EQ(renderer.sprite(), nullptr) << "the sprite target is left alone";
}

// A folder under the system's temporary folder, removed afterwards.
class VideoFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test programs running at the same time, and the counter
        // separates the tests within one program.
        dir = fs::temp_directory_path() / ("roomlock-video-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    void Png(const fs::path& file, Color color) {
        fs::create_directories(file.parent_path());
        Texture t(2, 2);
        t.Fill(color);
        std::string error;
        ASSERT_TRUE(SavePng(t, file.string(), error)) << error;
    }
    void Text(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path dir;
};

// Sorted as text, walk_10 would come before walk_8; by number it is last, at index 2, and blue.
// The poster has no number and the notes are no picture, so three frames remain.
TEST_F(VideoFilesTest, AFolderPlaysItsNumberedPicturesInNumberOrder) {
    Png(dir / "walk" / "walk_8.png", {1, 0, 0, 1});
    Png(dir / "walk" / "walk_9.png", {0, 1, 0, 1});
    Png(dir / "walk" / "walk_10.png", {0, 0, 1, 1});
    Png(dir / "walk" / "poster.png", {1, 1, 1, 1});
    Text(dir / "walk" / "notes_11.txt", "not a frame");

    std::string error;
    auto clip = VideoClip::Open(dir / "walk", error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->frameCount(), 3);
    EXPECT_FLOAT_EQ(clip->frameRate(), VideoClip::DEFAULT_FRAME_RATE);
    EXPECT_EQ(fs::path(clip->FrameSource(2)).filename(), "walk_10.png");
    std::shared_ptr<Sprite> last = clip->Frame(2, error);
    ASSERT_TRUE(last) << error;
    EXPECT_EQ(last->texture()->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));

    Text(dir / "walk.json", R"({"frameRate": 5, "folder": "walk"})");
    // Paths in a manifest start at the manifest's own folder. Two frames at 2 a second give the
    // length of 1.0 s checked below.
    Text(dir / "list.json", R"({"frameRate": 2, "frames": ["walk/walk_10.png", "walk/walk_8.png"]})");
    auto fromFolder = VideoClip::Open(dir / "walk.json", error);
    ASSERT_TRUE(fromFolder) << error;
    EXPECT_EQ(fromFolder->frameCount(), 3);
    EXPECT_FLOAT_EQ(fromFolder->frameRate(), 5);
    auto listed = VideoClip::Open(dir / "list.json", error);
    ASSERT_TRUE(listed) << error;
    EXPECT_EQ(fs::path(listed->FrameSource(0)).filename(), "walk_10.png") << "a list keeps its own order";
    EXPECT_DOUBLE_EQ(listed->length(), 1.0);
}

// Ten frames at 20 a second last 0.5 s, about 30 steps; the limit of 40 ends the loop if the
// player never stops. Only one load may happen at Play, and ten by the end.
TEST_F(VideoFilesTest, FramesLoadWhenShownAndFewAreKept) {
    for (int i = 1; i <= 10; ++i) Png(dir / "f" / ("f" + std::to_string(i) + ".png"), {1, 0, 0, 1});
    std::string error;
    auto clip = VideoClip::FromFolder(dir / "f", 20, error);
    ASSERT_TRUE(clip) << error;
    int loads = 0;
    // The loader counts and passes on to LoadSprite. It has to be set before Play, which loads the
    // first frame.
    clip->SetFrameLoader([&](const std::string& file, std::string& e) {
        ++loads;
        return LoadSprite(file, e);
    });
    World world;
    GameObject& go = world.CreateObject("Screen");
    go.AddComponent<SpriteRenderer>();
    VideoPlayer& player = go.AddComponent<VideoPlayer>();
    player.SetClip(clip);
    player.Play();
    EXPECT_EQ(loads, 1);
    for (int i = 0; i < 40 && player.isPlaying(); ++i) world.Step(FRAME);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(loads, 10) << "each frame loaded once";
    EXPECT_LE(clip->cachedFrameCount(), VideoClip::CACHED_FRAMES);
}

TEST_F(VideoFilesTest, ProblemsAreReportedWithTheirCause) {
    Png(dir / "gap" / "g1.png", {1, 0, 0, 1});
    Png(dir / "gap" / "g3.png", {1, 0, 0, 1});
    Png(dir / "twice" / "t1.png", {1, 0, 0, 1});
    // Leading zeros do not count, so t1 and t01 both claim frame 1.
    Png(dir / "twice" / "t01.svg", {1, 0, 0, 1});
    Png(dir / "ok" / "a1.png", {1, 0, 0, 1});
    Text(dir / "ok" / "a2.png", "not really a picture");
    Text(dir / "rate.json", R"({"frameRate": "fast", "frames": ["ok/a1.png"]})");
    Text(dir / "broken.json", R"({"frameRate": 10, "frames": ["ok/a1.png",]})");
    Text(dir / "missing.json", R"({"frameRate": 10, "frames": ["ok/a1.png", "ok/a7.png"]})");
    Text(dir / "both.json", R"({"frameRate": 10, "frames": ["ok/a1.png"], "folder": "ok"})");
    Text(dir / "typo.json", R"({"framerate": 10, "frames": ["ok/a1.png"]})");
    Text(dir / "empty.json", R"({"frameRate": 10, "frames": []})");

    struct Case {
        std::string url;
        std::string message;
    };
    // Each message is only a part of the expected text. In the gap and twice cases the frame
    // number is the one in the file name, while "frame 1 ('" for the ok folder is an index from 0
    // and means a2.png, the second picture.
    const Case cases[] = {
        {"", "no clip to play"},
        {(dir / "nothing.json").string(), "no such video"},
        {(dir / "gap").string(), "frame 2 is missing (before 'g3.png')"},
        {(dir / "twice").string(), "'t01.svg' and 't1.png' are both frame 1"},
        {(dir / "rate.json").string(), "frameRate: expected a number, got a string"},
        {(dir / "broken.json").string(), "not valid JSON"},
        {(dir / "missing.json").string(), "frames[1]: missing frame"},
        {(dir / "both.json").string(), "give either \"frames\""},
        {(dir / "typo.json").string(), "framerate: unknown field"},
        {(dir / "empty.json").string(), "frames: no frames"},
        {(dir / "ok").string(), "frame 1 ('"},  // the second picture does not decode
    };
    for (const Case& c : cases) {
        World world;
        GameObject& go = world.CreateObject("Hint");
        go.AddComponent<SpriteRenderer>();
        VideoPlayer& player = go.AddComponent<VideoPlayer>();
        player.url = c.url;
        std::vector<std::string> errors;
        player.AddErrorListener([&](VideoPlayer&, const std::string& message) { errors.push_back(message); });
        player.Play();
        // An undecodable frame is found only when playback reaches it, so the player gets a second
        // to run. The steps also show that an error is not repeated, as exactly one is expected.
        for (int i = 0; i < 60; ++i) world.Step(FRAME);
        ASSERT_EQ(errors.size(), 1u) << c.url;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << "wanted \"" << c.message << "\", got " << errors[0];
        EXPECT_NE(errors[0].find("VideoPlayer on 'Hint'"), std::string::npos) << errors[0];
        EXPECT_FALSE(player.isPlaying());
    }
}

// The object has no sprite renderer, so each Play fails for the next reason in turn: no clip, no
// sprite target, no texture. The log keeps all messages, so each check looks for its own text.
TEST(VideoPlayerErrorTest, WithoutListenersErrorsAreLoggedAndTargetsChecked) {
    World world;
    GameObject& go = world.CreateObject("Bare");
    VideoPlayer& player = go.AddComponent<VideoPlayer>();
    LogCapture log;
    player.Play();
    EXPECT_TRUE(log.Contains("VideoPlayer on 'Bare': no clip to play"));

    player.SetClip(NamedClip(2, 10));
    player.Play();
    EXPECT_TRUE(log.Contains("has no sprite renderer or sprite target"));
    EXPECT_FALSE(player.isPlaying());

    player.renderMode = VideoRenderMode::Texture;
    player.Play();
    EXPECT_TRUE(log.Contains("no target texture to play into"));

    std::vector<std::string> shown;
    player.renderMode = VideoRenderMode::SpriteTarget;
    player.SetSpriteTarget([&](std::shared_ptr<Sprite> s) { shown.push_back(s->name); });
    player.Play();
    // One step of 0.1 s is exactly one frame at 10 a second. The target is called once at Play and
    // once for the change, giving v0 and v1.
    world.Step(0.1f);
    EXPECT_EQ(shown, (std::vector<std::string>{"v0", "v1"}));
}

}  // namespace
