// A world for playing hidden-object locations: a main camera, the event bus, a sound manager that
// knows the search's sounds, a HOGManager configured like its template, the
// test location templates of tests/data/hog, and links that record what the mode asks of the
// screens, the gates and the level flow.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_links.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/hidden_objects/hog_object.hpp"

namespace hog_test {

using Game::HOG::HOGController;
using Game::HOG::HOGLocationData;
using Game::HOG::HOGObject;
using Game::Managers::HOGManager;
using LocationType = HOGLocationData::LocationType;

constexpr float FRAME = 1.0f / 60.0f;
inline const std::vector<int> SCORES_TABLE = {300, 500, 800, 1200, 2000};

// Every request, one line each ("Link Banana", "ShowMessage Get ready! 2.1"). With `holdGates`
// the gate callbacks wait until the test runs them.
struct RecordingLinks : Game::HOG::IHOGLinks {
    std::vector<std::string> calls;
    bool holdGates = false;
    std::function<void()> onClosed, onOpened;

    void CloseGates(std::function<void()> cb) override { Gate("CloseGates", std::move(cb), onClosed); }
    void UnlockGates(std::function<void()> cb) override { Gate("UnlockGates", std::move(cb), onOpened); }
    void HideDialogAtOnce() override { calls.push_back("HideDialogAtOnce"); }
    void ShowHogScreen() override { calls.push_back("ShowHogScreen"); }
    void ShowMenuScreen() override { calls.push_back("ShowMenuScreen"); }
    void ShowPauseDialog() override { calls.push_back("ShowPauseDialog"); }
    void ShowMessage(const std::string& message, float time) override {
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, "%g", time);
        calls.push_back("ShowMessage " + message + " " + seconds);
    }
    void LinkObject(HOGObject& o) override { calls.push_back("Link " + o.gameObject().name()); }
    void UnlinkObject(HOGObject& o) override { calls.push_back("Unlink " + o.gameObject().name()); }
    void PlayUnlinkingAnimation(HOGObject& o) override { calls.push_back("Fade " + o.gameObject().name()); }
    void UnlinkAll() override { calls.push_back("UnlinkAll"); }
    void CompleteLevel() override { calls.push_back("CompleteLevel"); }

    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    bool Has(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }

private:
    void Gate(const char* name, std::function<void()> cb, std::function<void()>& held) {
        calls.push_back(name);
        if (holdGates) held = std::move(cb);
        else if (cb) cb();
    }
};

class HogWorldTest : public ::testing::Test {
protected:
    HogWorldTest() {
        world.GetSystem<engine::AssetManager>().SetRoot(std::string(ROOMLOCK_TEST_DATA) + "/hog");
        auto recorder = std::make_unique<RecordingLinks>();
        links = recorder.get();
        world.GetSystem<Game::HOG::HOGLinks>().Replace(std::move(recorder));

        engine::GameObject& cam = world.CreateObject("Main Camera");
        cam.transform().SetPosition({0, 0, -20});
        cam.AddComponent<engine::Camera>();
        world.CreateObject("EventsManager").AddComponent<Game::Managers::EventsManager>();

        world.BeginConstruction();
        engine::GameObject& audioObject = world.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<Game::Managers::AudioManager>();
        for (const char* name : {"UIMainTheme", "UIGameTheme", "HogPickup", "HogMiss", "HogHint", "HogSuccess"})
            audio->sounds.push_back({name, audio_test::SineClip(440, 30.0, 0.5f, 8000), false});
        world.EndConstruction(&audioObject);
    }

    // The manager as the game's template sets it up: the four locations, Maya playable from the
    // test location. Scores already stored are read when it is created.
    HOGManager& MakeManager(std::string mayaPath = "templates/location.json") {
        world.BeginConstruction();
        engine::GameObject& go = world.CreateObject("HOGManager");
        auto& created = go.AddComponent<HOGManager>();
        created.scoresTable = SCORES_TABLE;
        created.locations = {{std::move(mayaPath), LocationType::Maya, 0},
                             {"templates/england.json", LocationType::England, 0},
                             {"templates/davinci.json", LocationType::DaVinci, 0},
                             {"templates/steampunk.json", LocationType::Steampunk, 0}};
        created.crossPrefab = world.GetSystem<engine::AssetManager>().LoadRef<engine::Template>("templates/cross.json");
        world.EndConstruction(&go);
        manager = &created;
        return created;
    }

    // Loads Maya with the gates opening at once and lets the controller start. Continued unless asked.
    HOGController& PlayMaya(bool continued = true) {
        manager->LoadLocation(LocationType::Maya);
        WaitForLoad();
        Frames(1);  // the controller's first frame: it lists the first objects
        HOGController* controller = manager->currentLocationController();
        EXPECT_NE(controller, nullptr) << "the location did not load";
        if (continued && controller) manager->Continue();
        return *controller;
    }

    // Frames until the manager has placed the location (the file is read on a worker thread).
    void WaitForLoad() {
        for (int i = 0; i < 2000 && manager->loading(); ++i) {
            Frames(1);
            if (manager->loading()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(manager->loading());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    engine::Vec2 ScreenOf(engine::Vec3 worldPoint) { return engine::Camera::Main(world)->WorldToScreenPoint(worldPoint).XY(); }
    void TapScreen(engine::Vec2 at) {
        auto& input = world.GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        input.InjectPointerUp(at);
        Frames(1);
    }
    void Tap(const HOGObject& object) { TapScreen(ScreenOf(object.transform().position())); }
    void TapWorld(engine::Vec3 at) { TapScreen(ScreenOf(at)); }

    // Sounds of that name started and not over yet (every clip lasts 30 s).
    int Playing(const std::string& name) const {
        int n = 0;
        for (const auto& c : audio->soundControllers())
            n += c->GetState() == Game::Managers::AudioManager::SoundController::State::Busy && c->GetName() == name;
        return n;
    }

    engine::World world;
    RecordingLinks* links = nullptr;
    Game::Managers::AudioManager* audio = nullptr;
    HOGManager* manager = nullptr;
};

}  // namespace hog_test
