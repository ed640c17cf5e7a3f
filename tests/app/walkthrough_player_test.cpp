// Playing walkthroughs on a small scene: where gestures put the finger, and how failures read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/walkthrough_player.hpp"
#include "app/walkthrough_script.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace {

// Remembers every pointer event it hears, as screen points.
class WalkProbe : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    ROOMLOCK_COMPONENT_NAME()
    void OnPointerDown(const engine::PointerEventData& e) override { downs.push_back(e.position); }
    void OnPointerUp(const engine::PointerEventData& e) override { ups.push_back(e.position); }
    void OnPointerClick(const engine::PointerEventData&) override {
        ++clicks;
        engine::Log::Info("Probe clicked " + gameObject().name());
    }
    void OnBeginDrag(const engine::PointerEventData& e) override { dragBegins.push_back(e.position); }
    void OnDrag(const engine::PointerEventData& e) override { drags.push_back(e.position); }
    void OnEndDrag(const engine::PointerEventData&) override { ++dragEnds; }
    // One probe serves every step a test plays, so it is cleared in between; otherwise downs[0]
    // and the counts would still speak of an earlier gesture.
    void Forget() {
        downs.clear(), ups.clear(), dragBegins.clear(), drags.clear();
        clicks = dragEnds = 0;
    }

    std::vector<engine::Vec2> downs, ups, dragBegins, drags;
    int clicks = 0, dragEnds = 0;
};

}  // namespace

// SetUp takes its probe from an object in probe_scene.json instead of adding one in code, so the
// type must be registered by the time that scene is instantiated.
ROOMLOCK_REGISTER_COMPONENT(WalkProbe);

namespace {

// At this size the probe scene shows 50 pixels to a world unit, with the origin at (270, 480): the
// handle's collider at (-0.5, -1.5) is at 270 - 25 = 245 and 480 - 75 = 405. The pixel points in
// the expected messages depend on it.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

class WalkPlayerTest : public ::testing::Test {
protected:
    // The asset root comes before the scene, whose path is relative to it. A failed ASSERT here
    // makes GoogleTest skip the test's body, so the tests use probe without a null check.
    void SetUp() override {
        world.GetSystem<engine::Screen>().SetSize(WIDTH, HEIGHT);
        world.GetSystem<engine::AssetManager>().SetRoot(ROOMLOCK_TEST_DATA);
        ASSERT_NE(engine::Instantiate(world, "walkthroughs/probe_scene.json"), nullptr);
        world.Step(app::WalkthroughPlayer::FRAME);
        engine::GameObject* handle = engine::FindObjectByPath(world, "Probe(Clone)/Handle");
        ASSERT_NE(handle, nullptr);
        probe = handle->GetComponent<WalkProbe>();
        ASSERT_NE(probe, nullptr);
    }

    // Each call makes a new player but keeps the fixture's world, so saved values and objects
    // carry over to the next call. Failures start with the name t.walk. The parse error is checked
    // by EXPECT because an ASSERT needs a function that returns void.
    app::WalkResult Play(const std::string& text, app::WalkthroughPlayer::Host host = {}) {
        auto parsed = app::ParseWalkScript(text, "t.walk");
        EXPECT_EQ(parsed.error, "");
        app::WalkthroughPlayer player(world, parsed.script, folder, std::move(host));
        return player.Run();
    }

    // A screen point back in world units.
    engine::Vec2 World(engine::Vec2 screen) {
        engine::Vec2 w;
        EXPECT_TRUE(engine::ScreenToWorld2D(world, screen, w));
        return w;
    }

    engine::World world;
    WalkProbe* probe = nullptr;
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "walk_player_test";
};

// At 50 pixels to a unit, the 0.02 allowed is one pixel.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
}

TEST_F(WalkPlayerTest, GesturesStartOnTheColliderAndEndWhereTheStepSays) {
    // The handle's collider is centred at (-0.5, -1.5), the target's at (3, 1), the hub at (-0.5, 0.5).
    struct Case {
        const char* step;
        // Worked out from the press at (-0.5, -1.5): by 1.5 -1 gives (1, -2.5). For a turn, the
        // arm from the hub is (0, -2); 90 degrees counter-clockwise makes it (2, 0), so the end is
        // (1.5, 0.5), and -90 makes it (-2, 0).
        engine::Vec2 end;
        float arcRadius;  // > 0: every move stays on the circle about the hub
    } cases[] = {
        {"drag Probe(Clone)/Handle by 1.5 -1", {1.0f, -2.5f}, 0},
        {"drag Probe(Clone)/Handle to Probe(Clone)/Target 1", {3.0f, 1.0f}, 0},
        {"turn Probe(Clone)/Handle about Probe(Clone)/Hub 90", {1.5f, 0.5f}, 2.0f},
        {"turn Probe(Clone)/Handle about Probe(Clone)/Hub -90 0.25", {-2.5f, 0.5f}, 2.0f},
    };
    const float threshold = static_cast<float>(world.GetSystem<engine::EventSystem>().dragThreshold);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        probe->Forget();
        app::WalkResult result = Play(c.step);
        ASSERT_TRUE(result.passed) << result.failure;
        ASSERT_EQ(probe->downs.size(), 1u);
        ExpectNear(World(probe->downs[0]), {-0.5f, -1.5f}, "press");
        ASSERT_EQ(probe->dragBegins.size(), 1u);
        EXPECT_GE(engine::Vec2(probe->dragBegins[0] - probe->downs[0]).Length(), threshold)
            << "the drag began before the finger passed the threshold";
        EXPECT_GT(probe->drags.size(), 5u) << "the move was not spread over frames";
        ExpectNear(World(probe->drags.back()), c.end, "last move");
        ASSERT_EQ(probe->ups.size(), 1u);
        ExpectNear(World(probe->ups[0]), c.end, "release");
        EXPECT_EQ(probe->dragEnds, 1);
        if (c.arcRadius > 0) {
            // The end point alone would also pass for a straight path. Halfway along such a line,
            // at (0.5, -0.5), the finger would be about 1.41 from the hub instead of 2.
            for (engine::Vec2 p : probe->drags)
                EXPECT_NEAR(engine::Vec2(World(p) - engine::Vec2{-0.5f, 0.5f}).Length(), c.arcRadius, 0.02f);
        }
    }
}

TEST_F(WalkPlayerTest, APassingRunTapsWaitsChecksAndDraws) {
    auto& prefs = world.GetSystem<engine::Preferences>();
    // Saved as an integer, so the step's 03 matches it as a number. The string below has a space,
    // so its step must take the rest of the line as the value.
    prefs.SetInt("Game.Level", 3);
    prefs.SetString("Game.Name", "Bob Smith");
    // A picture left by an earlier run would satisfy the check for shot.png, so the folder starts
    // empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    app::WalkResult result = Play(
        "tap Probe(Clone)/Handle\n"
        "wait until log Probe clicked Handle within 1\n"
        "press Probe(Clone)/Handle\n"
        "release\n"
        "expect pref Game.Level = 03\n"
        "expect pref Game.Name = Bob Smith\n"
        "expect position Probe(Clone)/Handle -1 -2\n"
        "expect active Shelf/Lamp\n"
        "expect inactive Probe(Clone)/Lamp\n"
        "expect inactive No/Such/Thing\n"
        "wait 0.5\n"
        "screenshot shot.png\n"
        "tap Probe(Clone)/Hub\n"
        "expect log t.walk:13: the finger at (245, 505) lands on nothing, not on Probe(Clone)/Hub\n");
    ASSERT_TRUE(result.passed) << result.failure;
    EXPECT_EQ(result.steps, 14);
    // One click from the tap, one from the press and release. The tap on the hub reaches nothing,
    // which is logged and does not fail the run.
    EXPECT_EQ(probe->clicks, 2);
    EXPECT_TRUE(probe->dragBegins.empty()) << "a tap in place is no drag";
    // In script order: tap, press and release, half a second at 60 frames a second, screenshot,
    // tap on the hub. The checks take no frames. The summary's time is 37 / 60 = 0.617 s.
    EXPECT_EQ(result.frames, 2 + 2 + 30 + 1 + 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shot.png"));
    EXPECT_EQ(app::WalkthroughPlayer::Summary({"t.walk", {}}, result),
              "t.walk: 14 steps passed in 37 frames (0.617 s of game time)");
}

TEST_F(WalkPlayerTest, ASeedStepStartsTheGamesRandomDrawAgain) {
    // Whatever was drawn before, the draws after `seed N` are those of a fresh draw from N: a room
    // that shuffles when it is tapped shuffles the same way in every script that plays it.
    engine::Random fresh(57);
    // A braced list is evaluated from left to right, so the two draws are stored in order.
    const std::uint64_t expected[] = {fresh.Next(), fresh.Next()};
    for (int drawnBefore : {0, 3}) {
        SCOPED_TRACE(drawnBefore);
        for (int i = 0; i < drawnBefore; ++i) world.random().Next();
        app::WalkResult result = Play("seed 57\n");
        ASSERT_TRUE(result.passed) << result.failure;
        EXPECT_EQ(world.random().Next(), expected[0]);
        EXPECT_EQ(world.random().Next(), expected[1]);
    }
}

TEST_F(WalkPlayerTest, AFailedStepSaysWhatWasExpectedAndWhatWasFound) {
    auto& prefs = world.GetSystem<engine::Preferences>();
    prefs.SetInt("Game.Level", 3);
    prefs.SetString("Game.Name", "Bob");
    // The failure is only the part after the file, line and step. Saved integers are shown bare
    // and strings in quotes, and the position case is 0.2 off where 0.05 is allowed.
    struct Case {
        const char* step;
        const char* failure;
    } cases[] = {
        {"expect active Probe(Clone)/Lamp", "expected Probe(Clone)/Lamp active, found it inactive"},
        {"expect inactive Shelf/Lamp", "expected Shelf/Lamp inactive, found it active"},
        {"expect active Nowhere/Lamp", "expected Nowhere/Lamp active, found no such object"},
        {"expect position Probe(Clone)/Target 3 1.2", "expected Probe(Clone)/Target at (3, 1.2) +- 0.05, found it at (3, 1)"},
        {"expect pref Game.Level = 4", "expected Game.Level = 4, found Game.Level = 3"},
        {"expect pref Game.Level = 3 or so", "expected Game.Level = 3 or so, found Game.Level = 3"},
        {"expect pref Game.Name = Ann", "expected Game.Name = Ann, found Game.Name = \"Bob\""},
        {"expect pref Game.Missing = 1", "expected Game.Missing = 1, found no Game.Missing saved"},
        {"expect screen Menu", "expected screen Menu, found no interface manager"},
        {"wait until log never said within 0.5", "expected a log line containing \"never said\" within 0.5 s, found none"},
        {"tap Probe(Clone)/Lamp", "expected Probe(Clone)/Lamp active, found it inactive"},
        {"drag Probe(Clone)/Handle to Probe(Clone)/Ghost", "expected an object at Probe(Clone)/Ghost, found none"},
        {"turn Probe(Clone)/Handle about Probe(Clone)/Handle 90",
         "expected Probe(Clone)/Handle away from Probe(Clone)/Handle's point, found both at (245, 405)"},
        {"tap Probe(Clone)/Far", "expected Probe(Clone)/Far on the screen (540x960), found it at (1270, 480)"},
    };
    for (const Case& c : cases) {
        probe->Forget();
        app::WalkResult result = Play(std::string("wait 0.1\n") + c.step + "\ntap Probe(Clone)/Handle\n");
        EXPECT_FALSE(result.passed) << c.step;
        EXPECT_EQ(result.steps, 1) << c.step;
        EXPECT_EQ(result.failure, std::string("t.walk:2: ") + c.step + ": " + c.failure);
        EXPECT_EQ(probe->clicks, 0) << "a step after the failed one ran: " << c.step;
    }
}

TEST_F(WalkPlayerTest, StepsThatNeedFramesAfterTheGameQuitFail) {
    // The game quits during its tenth frame (the player chose Quit, say).
    auto host = [this] {
        app::WalkthroughPlayer::Host h;
        // This replaces the player's own stepping, so it has to step the world itself. The count
        // lives in the lambda, and host() makes a new one for each run.
        h.stepFrame = [this, n = 0]() mutable {
            world.Step(app::WalkthroughPlayer::FRAME);
            // True for nine calls and false on the tenth, which has still stepped the world and
            // counts as a frame.
            return ++n < 10;
        };
        return h;
    };
    // 0.1 s is 6 frames and 0.0667 s is 4, so the second wait ends just on the tenth. The check
    // after it needs no frame and still runs.
    app::WalkResult quitLast = Play("wait 0.1\nwait 0.0667\nexpect active Probe(Clone)/Handle\n", host());
    EXPECT_TRUE(quitLast.passed) << "quitting on a step's last frame is no failure: " << quitLast.failure;
    EXPECT_EQ(quitLast.frames, 10);

    // Again 6 frames, then only 4 of the 60 that the second wait needs.
    app::WalkResult quitEarly = Play("wait 0.1\nwait 1\nexpect active Probe(Clone)/Handle\n", host());
    EXPECT_FALSE(quitEarly.passed);
    EXPECT_EQ(quitEarly.failure, "t.walk:2: wait 1: expected the game still running, found it had quit");
    EXPECT_EQ(quitEarly.frames, 10);
}

}  // namespace
