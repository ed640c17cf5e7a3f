// Booting the game's own scene (assets/templates/scene.json) the way the app does, and what happens
// when the scene cannot load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/coroutines_executor.hpp"
#include "game/core/events_manager.hpp"
#include "game/core/scene_boot.hpp"
#include "game/core/stretch_camera.hpp"
#include "game/debug/fps_logger.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/device_language.hpp"
#include "temp_assets.hpp"

namespace {

using namespace Game::Managers;

// Boots scenes through Game::BootScene, or instantiates a single manager template, and inspects
// the world through component lookups, captured log lines and a few steps. Two tests use the
// game's real assets; the other two point the world at a temporary folder and must do so before
// anything is loaded. Log captures are likewise opened before the boot, since the messages of
// interest arise during it. This helper returns the direct children in sibling order, which is
// what lets a test compare the managers with their start-up order.
std::vector<std::string> ChildNames(const engine::GameObject& go) {
    std::vector<std::string> names;
    for (engine::Transform* child : go.transform().children()) names.push_back(child->gameObject().name());
    return names;
}

TEST(SceneBootTest, TheGameSceneComposesItsManagersInStartUpOrder) {
    engine::World world;
    // Set before the boot because the camera is fitted when it is created. 540 / 960 is 0.5625,
    // just inside the supported range, so the aspect stays as it is and the filler stays hidden.
    world.GetSystem<engine::Screen>().SetSize(540, 960);
    engine::LogCapture problems(engine::LogLevel::Warning);
    Game::BootSettings settings;
    // The preferences end up with Russian for this setting, so the test sees the language go
    // through a mapping and not merely a copy.
    settings.systemLanguage = engine::SystemLanguage::Ukrainian;
    engine::GameObject* scene = Game::BootScene(world, settings);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Scene");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.Lines().empty()) << problems.Lines().front();

    engine::GameObject* managers = world.Find("Managers");
    ASSERT_NE(managers, nullptr);
    // Order matters as well as content: the checks below rely on the bus being child 0 and the
    // coroutine host child 1.
    EXPECT_EQ(ChildNames(*managers),
              (std::vector<std::string>{"EventsManager", "CoroutinesExecutor", "LanguageManager", "GameManager",
                                        "AudioManager", "HOGManager", "AnalyticsController", "AdsManager",
                                        "UIManager"}));
    ASSERT_NE(EventsManager::Instance(), nullptr);
    EXPECT_EQ(&EventsManager::Instance()->gameObject(), &managers->transform().GetChild(0)->gameObject());
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(LanguageManager::Instance(), nullptr);
    // Instance() can create a host of its own when none exists; comparing objects shows that it
    // used the one placed in the scene.
    EXPECT_EQ(&Game::CoroutinesExecutor::Instance()->gameObject(), &managers->transform().GetChild(1)->gameObject());
    // The device language reached the preferences as GameManager loaded them.
    EXPECT_EQ(GameManager::Instance()->GetPreferencesData().language, engine::SystemLanguage::Russian);

    engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "Main Camera");
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    engine::Transform* filler = camera->transform().Find("HoverTop");
    ASSERT_NE(filler, nullptr);
    EXPECT_FALSE(filler->gameObject().activeSelf());  // inside the supported range
    EXPECT_EQ(world.GetSystem<engine::EventSystem>().dragThreshold, 15);

    // The frame-rate label is off unless asked for.
    auto labels = world.FindObjectsOfType<Game::FPSLogger>(true);
    // The search was passed true to include inactive objects; otherwise the hidden label would not
    // be found at all.
    ASSERT_EQ(labels.size(), 1u);
    // Asks for the state in the hierarchy, which is also false when a parent is switched off.
    EXPECT_FALSE(labels[0]->gameObject().activeInHierarchy());

    world.VisitDepthFirst([](engine::GameObject& go) {
        EXPECT_EQ(go.name().find("(Clone)"), std::string::npos) << go.name();
        return false;
    });
    // Repeats the check for problems after a few frames, so that messages from per-frame code are
    // caught by the same capture.
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(problems.Lines().empty()) << problems.Lines().front();
}

TEST(SceneBootTest, TheFpsFlagShowsTheFrameRateLabel) {
    engine::World world;
    Game::BootSettings settings;
    settings.showFps = true;
    ASSERT_NE(Game::BootScene(world, settings), nullptr);
    // Searched without the inactive ones this time, so finding the label already proves that it is
    // shown.
    auto labels = world.FindObjectsOfType<Game::FPSLogger>();
    ASSERT_EQ(labels.size(), 1u);
    // The text is written by the component's update, so one frame has to pass before it can be
    // read.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(labels[0]->text(), "600");  // the first frame writes at once
}

TEST(SceneBootTest, TheLevelListIsReadFromTheManagersTemplate) {
    startup_test::TempAssets assets;
    // The first entry gives only a path and lies within maxLevelId, so its id and state are filled
    // in on loading. The second lies beyond it and brings values that differ from the defaults,
    // which makes any overwriting visible.
    assets.Write("templates/game.json", R"({"name": "GameManager", "components": [{"type": "GameManager", "fields": {
        "maxLevelId": 1,
        "levels": [{"path": "templates/levels/level001.json"},
                   {"path": "templates/levels/level002.json", "id": 7, "state": "Completed"}]}}]})");
    engine::World world;
    assets.Use(world);
    // Loading happens as the manager is created, so the level list can be read straight
    // afterwards, without booting a scene.
    ASSERT_NE(engine::Instantiate(world, "templates/game.json"), nullptr);
    const auto& levels = GameManager::Instance()->levels;
    // Stops the test before the two entries are indexed.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].path, "templates/levels/level001.json");
    EXPECT_EQ(levels[0].id, 1);
    EXPECT_EQ(levels[0].state, Game::Data::LevelData::State::Opened);  // loaded: a fresh level 1
    // Beyond maxLevelId an entry keeps what the template says.
    EXPECT_EQ(levels[1].id, 7);
    EXPECT_EQ(levels[1].state, Game::Data::LevelData::State::Completed);
}

TEST(SceneBootTest, ASceneThatDoesNotLoadIsLoggedAndTheWorldRunsOn) {
    startup_test::TempAssets assets;
    assets.Write("templates/broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchComponent"}]})");
    // The first element names a template that is not written here, the second one that exists but
    // asks for an unknown component. The scene file itself is valid, so the failure arises inside
    // composition.
    assets.Write("templates/scene.json",
                 R"({"name": "Scene", "components": [{"type": "Engine", "fields": {"elements": [
                      {"path": "", "template": "templates/managers/none.json"},
                      {"path": "", "template": "templates/broken.json"}]}}]})");
    engine::World world;
    assets.Use(world);
    engine::LogCapture log(engine::LogLevel::Error);
    // Default settings suffice, since their scene path leads to the scene.json written above.
    EXPECT_EQ(Game::BootScene(world, {}), nullptr);
    EXPECT_TRUE(log.Contains("templates/broken.json"));
    EXPECT_TRUE(log.Contains("NoSuchComponent"));
    EXPECT_TRUE(log.Contains("the game runs without it"));
    // A failed boot leaves nothing half-built: even the scene's own root object is gone.
    EXPECT_EQ(world.objectCount(), 0u);
    // The empty world must still accept a frame, as the app goes on stepping it after a failed
    // boot.
    world.Step(1.0f / 60.0f);

    // The other way to fail: here the scene template itself is missing. The same world is used
    // again, which shows that the first failure did not spoil it for a second attempt.
    Game::BootSettings missing;
    missing.scenePath = "templates/absent.json";
    EXPECT_EQ(Game::BootScene(world, missing), nullptr);
    EXPECT_TRUE(log.Contains("templates/absent.json"));
}

}  // namespace
