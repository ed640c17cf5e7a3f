// The debugging aids: the frame-rate label's timing, the hidden level aids, the screenshot names.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <regex>
#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "engine/render/image_io.hpp"
#include "game/debug/fps_logger.hpp"
#include "game/debug/level_debugger.hpp"
#include "game/debug/screen_shotter.hpp"
#include "temp_assets.hpp"

namespace {

// Covers three separate debugging aids. The frame-rate counter is driven by hand: each Tick takes
// a frame time, moves a running average a tenth of the way towards it and returns true when the
// text was rewritten. The level aid only has to be inactive once created. The screenshot tests
// check the file name alone first, then press a key in a stepped world and read the saved picture
// back.
TEST(FPSLoggerTest, WritesOnTheFirstFrameThenEveryTenthOfASecond) {
    Game::FPSLogger fps;
    // First frame: the smoothed time moves a tenth of the way from 0, and the timer (from 10) is due.
    EXPECT_TRUE(fps.Tick(1.0f / 60.0f));
    EXPECT_FLOAT_EQ(fps.smoothedDeltaTime(), 1.0f / 600.0f);
    EXPECT_EQ(fps.text(), "600");

    // 0.1 s later at 60 frames a second: frames 2..6 add up to 5/60 s, the 7th reaches 0.1 s.
    for (int frame = 2; frame <= 6; ++frame) EXPECT_FALSE(fps.Tick(1.0f / 60.0f)) << frame;
    EXPECT_TRUE(fps.Tick(1.0f / 60.0f));
    float smoothed = 1.0f / 600.0f;
    // Frame 1 is already in the starting value, so six steps remain. After seven frames 0.9^7,
    // about 0.478, of the gap is left: the smoothed time is about 0.0087 s and the text reads 115.
    for (int frame = 2; frame <= 7; ++frame) smoothed += (1.0f / 60.0f - smoothed) * 0.1f;
    EXPECT_FLOAT_EQ(fps.smoothedDeltaTime(), smoothed);
    EXPECT_EQ(fps.text(), std::to_string(static_cast<int>(std::nearbyint(1.0f / smoothed))));
}

TEST(FPSLoggerTest, SmoothingFollowsASteadyRateAndRoundsHalvesToEven) {
    Game::FPSLogger fps;
    // After 600 frames only 0.9^600 of the gap is left, far below the tolerance, so the text shows
    // 1 / 0.02 = 50.
    for (int i = 0; i < 600; ++i) fps.Tick(0.02f);
    EXPECT_NEAR(fps.smoothedDeltaTime(), 0.02f, 1e-6f);
    EXPECT_EQ(fps.text(), "50");

    // A first frame of 4 s smooths to 0.4 s: 2.5 frames a second shows the even 2, not 3.
    Game::FPSLogger half;
    EXPECT_TRUE(half.Tick(4.0f));
    EXPECT_EQ(half.text(), "2");
}

TEST(FPSLoggerTest, AFrameOfNoTimeWritesNothing) {
    Game::FPSLogger fps;
    // The smoothed time is still 0 here, so there is no rate to show.
    EXPECT_FALSE(fps.Tick(0));
    EXPECT_EQ(fps.text(), "");
    EXPECT_TRUE(fps.Tick(0.5f));  // the timer was still due
    // 0.5 s smooths to 0.05 s, and 1 / 0.05 = 20.
    EXPECT_EQ(fps.text(), "20");
}

TEST(LevelDebuggerTest, HidesItsObjectOnCreation) {
    engine::World world;
    engine::GameObject& aid = world.CreateObject("Aid");
    // No frame is stepped, so the object has to be inactive by the time AddComponent returns.
    aid.AddComponent<Game::LevelDebugger>();
    EXPECT_FALSE(aid.activeSelf());
}

TEST(ScreenShotterTest, NamesPicturesByLocalTimeToTenThousandthsOfASecond) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;  // March
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    // A negative value lets mktime work out whether daylight saving applies; a fixed one could
    // shift the hour.
    local.tm_isdst = -1;
    // 12345 microseconds are 0.012345 s: four decimals give 0123 and the remaining 45 is cut off.
    // The fields are read as local time, so the expected name does not depend on the machine's
    // time zone.
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::microseconds(12345);
    EXPECT_EQ(Game::ScreenShotter::Timestamp(when), "202403050708090123");
    EXPECT_EQ(Game::ScreenShotter::FileNameFor(when), "Screenshots/Screenshot202403050708090123.png");
    EXPECT_TRUE(std::regex_match(Game::ScreenShotter::FileNameFor(std::chrono::system_clock::now()),
                                 std::regex(R"(Screenshots/Screenshot\d{18}\.png)")));
}

// A device whose frame is a 2x1 picture, red then blue.
class PictureDevice : public engine::RenderDevice {
public:
    int outputWidth() const override { return 2; }
    int outputHeight() const override { return 1; }
    int maxTextureSize() const override { return 64; }
    void Clear(engine::Color) override {}
    void DrawTriangles(const std::shared_ptr<engine::Texture>&, engine::BlendMode, const engine::RenderVertex*, int,
                       const int*, int) override {}
    // Returns the same two pixels whatever was drawn, and counts the calls so that a test can tell
    // how many pictures were taken.
    std::shared_ptr<engine::Texture> ReadPixels(std::string&) override {
        ++reads;
        auto frame = std::make_shared<engine::Texture>(2, 1);
        frame->SetPixel32(0, 0, {255, 0, 0, 255});
        frame->SetPixel32(1, 0, {0, 0, 255, 255});
        return frame;
    }
    int reads = 0;
};

TEST(ScreenShotterTest, TheSpaceKeySavesTheDrawnFrameIntoTheDataFolder) {
    startup_test::TempAssets data;  // stands in for the data folder
    engine::World world;
    // Pictures are saved beneath the folder opened here, so this has to come before the key press.
    world.GetSystem<engine::Preferences>().Open(data.root());
    PictureDevice device;
    world.GetSystem<engine::SceneRenderer>().SetDevice(&device);
    auto& shotter = world.CreateObject("ScreenShotter").AddComponent<Game::ScreenShotter>();
    auto& input = world.GetSystem<engine::InputSystem>();

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(device.reads, 0);  // nothing without the key
    input.InjectKeyDown(engine::Key::Space);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(device.reads, 1);
    const std::filesystem::path saved = shotter.lastSaved();
    EXPECT_EQ(saved.parent_path(), data.root() / "Screenshots");
    EXPECT_TRUE(std::regex_match(saved.filename().string(), std::regex(R"(Screenshot\d{18}\.png)")));
    std::string error;
    // PNG is lossless, so the pixels must come back exactly. Two different colours would reveal a
    // mirrored row or swapped red and blue.
    auto picture = engine::LoadTexture(saved.string(), error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture->GetPixel32(1, 0), (engine::Color32{0, 0, 255, 255}));

    world.Step(1.0f / 60.0f);  // the key is still held: one picture per press
    EXPECT_EQ(device.reads, 1);
}

TEST(ScreenShotterTest, WithoutADeviceItOnlyWarns) {
    engine::World world;
    world.CreateObject("ScreenShotter").AddComponent<Game::ScreenShotter>();
    // The capture has to exist before the step that logs the warning.
    engine::LogCapture log(engine::LogLevel::Warning);
    world.GetSystem<engine::InputSystem>().InjectKeyDown(engine::Key::Space);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("no screenshot taken"));
}

}  // namespace
