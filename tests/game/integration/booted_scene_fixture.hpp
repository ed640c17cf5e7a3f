// The whole persistent scene, booted as the app boots it, in a fresh data folder: a 540x960 screen,
// the null audio device, frames of 1/60 s, and a player's hands (taps on named interface objects
// and the back key).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/input/key.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/scene_boot.hpp"
#include "game/ui/ui_manager.hpp"
#include "scene_pictures.hpp"

namespace scene_test {

using Game::Managers::UIManager;
using Game::UI::Dialogs::UIDialog;
using Game::UI::Screens::UIScreen;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr float FRAME = 1.0f / 60.0f;

class BootedScene : public ::testing::Test {
protected:
    // What the first boot runs with; a fixture for another device overrides it.
    virtual Game::BootSettings Settings() const { return {}; }
    // Whether the player has accepted the privacy policy before the first boot. Most scene tests
    // play as a player who has, so the consent dialog does not open over them.
    virtual bool PrivacyAgreed() const { return true; }
    void SetUp() override {
        if (PrivacyAgreed()) {
            engine::PreferenceStore store;
            store.Open(folder.path());
            store.SetInt("PrivacyPolicy.UserAgree", 1);
            store.Flush();
        }
        Boot(Settings());
    }

    // Boots a new world on the same data folder (the previous one is gone first, so its managers
    // save and unregister as at a real quit).
    void Boot(Game::BootSettings settings = {}) {
        world.reset();
        world = std::make_unique<engine::World>();
        world->GetSystem<engine::Screen>().SetSize(WIDTH, HEIGHT);
        world->GetSystem<engine::Preferences>().Open(folder.path());
        scene = Game::BootScene(*world, settings);
        ASSERT_NE(scene, nullptr);
        Frames(2);  // screens and dialogs register at their first frame
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    UIManager& ui() { return *UIManager::Instance(); }

    // An object under the GUI canvas by path ("Screens/MenuScreen/LevelsButton"); fails the test
    // when absent.
    engine::GameObject& Gui(const std::string& path) {
        engine::GameObject* gui = world->Find("GUI");
        EXPECT_NE(gui, nullptr);
        engine::Transform* found = gui ? gui->transform().Find(path) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no GUI/" << path;
            return *gui;
        }
        return found->gameObject();
    }

    // Taps the object at `path` under the GUI where a walkthrough would (the centre of its rect),
    // and lets a frame pass after each of the finger's moves.
    void Tap(const std::string& path) {
        engine::GameObject& target = Gui(path);
        ASSERT_NE(target.GetComponent<engine::RectTransform>(), nullptr) << path;
        engine::Vec2 at;
        ASSERT_TRUE(engine::ObjectScreenPoint(*world, target, at)) << path;
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        Frames(1);
        input.InjectPointerUp(at);
        Frames(1);
    }

    void PressBack() {
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectKeyDown(engine::Key::Escape);
        Frames(1);
        input.InjectKeyUp(engine::Key::Escape);
        Frames(1);
    }

    // Steps one frame drawing it into `target` and returns what was drawn (null, with a test
    // failure, when it cannot be read); saved as `file` under PictureDir() when a name is given.
    std::shared_ptr<engine::Texture> Picture(engine::SdlOffscreenTarget& target, const std::string& file = {}) {
        auto& renderer = world->GetSystem<engine::SceneRenderer>();
        renderer.SetDevice(&target.device());
        Frames(1);
        renderer.SetDevice(nullptr);
        std::string error;
        auto pixels = target.ReadPixels(error);
        EXPECT_TRUE(pixels) << error;
        if (!file.empty()) {
            EXPECT_TRUE(target.SavePng((PictureDir() / file).string(), error)) << error;
        }
        return pixels;
    }

    bool OverlayShown() { return ui().Hover() && ui().Hover()->IsVisible(); }

    // What the data folder holds for `key` (-1 when absent), read as a new run would.
    int OnDisk(const std::string& key) {
        engine::PreferenceStore reread;
        reread.Open(folder.path());
        return reread.GetInt(key, -1);
    }

    prefs_test::TempFolder folder;
    std::unique_ptr<engine::World> world;
    engine::GameObject* scene = nullptr;
};

}  // namespace scene_test
