// A world for level-flow tests: the test rooms of tests/data/levels (the game's own templates
// under assets/ stay reachable for corridors and advertising), a camera for taps, the event bus,
// analytics recording the events it would send, the desktop advertising, a recording stand-in for
// the interface, and a level flow manager configured the way its template configures it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_flow_ui.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/advertising_local_rewarded_ad.hpp"
#include "game/services/analytics_backend.hpp"
#include "game/services/analytics_controller.hpp"

namespace level_flow_test {

using Game::Corridor;
using Game::LevelController;
using Game::Data::LevelData;
using Game::Managers::GameManager;
using LevelType = Game::LevelController::LevelType;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_SECOND = 60;
constexpr float GATES_TIME = 0.8f;  // how long the gates take to close, as the real ones do
constexpr const char* EGYPT_ROOM = "levels/egypt_room.json";
constexpr const char* MAYA_ROOM = "levels/maya_room.json";
constexpr const char* BARE_ROOM = "levels/bare_room.json";

// The analytics SDK as lists of event names. Ready at once (the controller still waits a frame).
class EventListSdk final : public Game::Services::AnalyticsSdk {
public:
    void CheckAndFixDependenciesAsync(DependencyAnswer answer) override {
        answer(Game::Services::AnalyticsDependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserId(std::string) override {}
    void SetSessionTimeoutDuration(std::chrono::milliseconds) override {}
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    // Advertising revenue: not what these tests look at.
    void LogEvent(std::string_view name, const std::vector<Game::Services::AnalyticsParameter>&) override {
        revenueEvents.emplace_back(name);
    }
    std::vector<std::string> events;  // the events without parameters, as the level flow sends them
    std::vector<std::string> revenueEvents;
};

// The interface as the level flow sees it: every call noted with its frame, gates that take 0.8 s
// to close, and a second closing (or an opening) that interrupts the first, as the real gates do.
class RecordingFlowUI final : public Game::Managers::ILevelFlowUI {
public:
    struct Call {
        std::string what;
        std::uint64_t frame;
    };

    explicit RecordingFlowUI(engine::World& world) : _world(world) {}

    void CloseGates(std::function<void()> onClosed) override {
        Note("CloseGates");
        _closing.Stop();
        _closing = _world.GetSystem<engine::TweenManager>()
                       .AnimateValue(0.0f, 1.0f, GATES_TIME, [](float) {})
                       .WhenFinished([this, onClosed = std::move(onClosed)] {
                           gatesClosed = true;
                           if (onClosed) onClosed();
                       });
    }
    void UnlockGates() override { Note("UnlockGates"); }
    void OpenGates() override {
        Note("OpenGates");
        _closing.Stop();
        gatesClosed = false;
    }
    void HideDialogInstantly() override {
        Note("HideDialogInstantly");
        dialog.clear();
    }
    void ResetInventory() override { Note("ResetInventory"); }
    void ShowGameScreen() override {
        Note("ShowGameScreen");
        screen = "Game";
    }
    void ShowMenuScreen() override {
        Note("ShowMenuScreen");
        screen = "Menu";
    }
    void ShowLastLevelDialog() override {
        Note("ShowLastLevelDialog");
        dialog = "LastLevel";
    }
    void ShowRateDialog() override {
        Note("ShowRateDialog");
        dialog = "Rate";
    }
    void ShowMessage(const std::string& key) override { Note("ShowMessage " + key); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& call : calls) n += call.what == what;
        return n;
    }
    // The frame of the last such call; 0 when there was none.
    std::uint64_t FrameOf(const std::string& what) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what) return it->frame;
        return 0;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.what);
        return names;
    }

    std::vector<Call> calls;
    bool gatesClosed = false;
    std::string screen = "Menu";
    std::string dialog;

private:
    void Note(std::string what) { calls.push_back({std::move(what), _world.time().frameCount}); }

    engine::World& _world;
    engine::TweenHandle _closing;
};

// One level of the list: the room it loads and, when set, the state saved before the run.
struct LevelSetup {
    std::string path = EGYPT_ROOM;
    int savedState = -1;  // -1: nothing saved
};

class LevelFlowTest : public ::testing::Test {
protected:
    LevelFlowTest() {
        engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();
        assets.SetRoot(ROOMLOCK_TEST_DATA);
        assets.SetGeneratedRoots({engine::AssetManager::DefaultRoot()});
        world.GetSystem<engine::Preferences>().Open(folder.path());

        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
        world.CreateObject("EventsManager").AddComponent<Game::Managers::EventsManager>();

        auto sdk = std::make_unique<EventListSdk>();
        analytics = sdk.get();
        world.GetSystem<Game::Services::AnalyticsBackend>().Install(std::move(sdk), "player-1");
        engine::GameObject* adsRoot = engine::Instantiate(world, "templates/services/ads.json");
        if (adsRoot) {
            ads = adsRoot->GetComponent<Game::Managers::AdsManager>();
            rewarded = dynamic_cast<Game::Services::LocalRewardedAd*>(ads->m_RewardedAdObject.Get());
        }

        auto recording = std::make_unique<RecordingFlowUI>(world);
        ui = recording.get();
        world.GetSystem<Game::Managers::LevelFlowUI>().Install(std::move(recording));
    }

    void SetUp() override {
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(rewarded, nullptr);
        // The player has agreed to the privacy policy: advertising and analytics start.
        ads->Initialize();
        Frame();
    }

    // The manager as its template builds it: every theme's corridor at (0, 0, 0.5).
    GameManager& MakeManager(const std::vector<LevelSetup>& list, int maxLevelId = -1) {
        engine::Preferences& store = world.GetSystem<engine::Preferences>();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].savedState >= 0) store.SetInt(LevelData::StateKey(static_cast<int>(i) + 1), list[i].savedState);
        engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();

        world.BeginConstruction();
        engine::GameObject& object = world.CreateObject("GameManager");
        GameManager& made = object.AddComponent<GameManager>();
        made.corridorPrefab = assets.LoadRef<engine::Template>("templates/corridors/corridor.json");
        for (int t = 0; t < LevelController::LEVEL_TYPE_COUNT; ++t) {
            LevelController::PortalTransformData portal;
            portal.levelType = static_cast<LevelType>(t);
            portal.position = {0, 0, 0.5f};
            std::string theme = LevelController::LevelTypeName(portal.levelType);
            for (char& c : theme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            portal.corridor = assets.LoadRef<engine::Template>("templates/corridors/" + theme + ".json");
            made.portalsData.push_back(std::move(portal));
        }
        for (const LevelSetup& setup : list) {
            LevelData level;
            level.path = setup.path;
            made.levels.push_back(level);
        }
        made.maxLevelId = maxLevelId < 0 ? static_cast<int>(list.size()) : maxLevelId;
        world.EndConstruction(&object);
        manager = &made;
        return made;
    }
    // `count` levels, every one of the Egypt room; levels before `current` saved Completed and
    // `current` Opened, as a player who has come that far has them.
    GameManager& MakeProgress(int count, int current, std::vector<std::pair<int, std::string>> rooms = {}) {
        std::vector<LevelSetup> list(static_cast<size_t>(count));
        for (int i = 1; i <= count; ++i) list[i - 1].savedState = i < current ? 2 : i == current ? 1 : -1;
        for (auto& [id, path] : rooms) list[id - 1].path = path;
        return MakeManager(list);
    }

    void Frame() { world.Step(FRAME); }
    void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Steps until the load under way has placed its room (or given up); the room is read in the
    // background, so this may take a few frames more than the gates do.
    void FinishLoading() {
        for (int i = 0; i < 3000 && manager->loading(); ++i) {
            Frame();
            if (manager->loading()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(manager->loading()) << "the level did not finish loading";
    }
    // Loads through the menu's Continue and waits for the gates to open on the room.
    void ContinueAndEnter() {
        manager->ContinuePlaying();
        FinishLoading();
        RunFor(1.0f);
    }

    // Loads level `id` the way its button in the level list does, and waits for the gates to open.
    void EnterLevel(int id) {
        Game::LoadLevelEvent load;
        load.level = manager->levels[static_cast<size_t>(id) - 1];
        Game::Managers::EventsManager::Instance()->TriggerEvent(load);
        FinishLoading();
        RunFor(1.0f);
    }

    engine::Vec2 ScreenOf(engine::Vec3 worldPoint) {
        return engine::Camera::Main(world)->WorldToScreenPoint(worldPoint).XY();
    }
    // A finger tap at a world point, handled in the next frame.
    void Tap(engine::Vec3 worldPoint) {
        engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
        input.InjectPointerDown(ScreenOf(worldPoint));
        input.InjectPointerUp(ScreenOf(worldPoint));
        Frame();
    }
    // The room's lock (the test rooms' stand-in for their puzzle): solves the room when tapped.
    void TapLock() { Tap(GameManager::ROOM_POSITION + engine::Vec3{3, -2, 0}); }
    void TapCorridor() { Tap(GameManager::ROOM_POSITION + engine::Vec3{0, 0, 0.5f}); }
    // Solves the room through its lock and waits until the doors have slid open.
    void SolveRoom() {
        TapLock();
        RunFor(LevelController::DOOR_OPEN_DELAY + LevelController::DOOR_OPEN_TIME + 0.1f);
    }

    int StoredState(int id) const {
        engine::PreferenceStore reread;
        reread.Open(folder.path());
        return reread.GetInt(LevelData::StateKey(id), -1);
    }
    // The id of the level Continue would load; 0 for none.
    int LevelToPlay() const {
        const LevelData* level = manager->GetLevelToPlay();
        return level ? level->id : 0;
    }
    LevelController* Room() const { return manager->GetCurrentLevelController(); }
    int RoomsInWorld() const { return static_cast<int>(world.FindObjectsOfType<LevelController>(true).size()); }

    prefs_test::QuietLog quiet;
    engine::LogCapture log;
    prefs_test::TempFolder folder;
    engine::World world;
    EventListSdk* analytics = nullptr;
    Game::Managers::AdsManager* ads = nullptr;
    Game::Services::LocalRewardedAd* rewarded = nullptr;
    RecordingFlowUI* ui = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace level_flow_test
