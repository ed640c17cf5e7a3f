// The hidden-object mode as the player sees it, drawn headless with the software renderer: each
// location with the screen over it (the placeholder of the tests, and every shipped location),
// the countdown, a miss and a hint, the completed dialog and the locations dialog. Saved into
// $ROOMLOCK_PICTURE_DIR when set, else the test's temporary folder, for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "hog_scene_fixture.hpp"

namespace {

using namespace scene_test;

class HogPicturesTest : public HogScene {
protected:
    void SetUp() override {
        HogScene::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        ASSERT_TRUE(target) << error;
    }
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    void Picture(const std::string& name) { BootedScene::Picture(*target, "hog_" + name + ".png"); }

    // Plays the location at `path` in Maya's place and takes its pictures.
    void PlayAndPicture(const std::string& path, const std::string& name, bool all) {
        manager().GetDataByType(LocationType::Maya)->path = path;
        OpenMaya();
        if (HasFatalFailure()) return;
        Tap("Gates");
        Seconds(1.2f);
        if (all) Picture(name + "_countdown");
        Seconds(3.0f);
        ASSERT_FALSE(controller()->paused());
        Picture(name);
        if (!all) {
            LeaveToMenu();
            return;
        }
        // Two finds, a miss and a hint, caught in flight.
        for (int i = 0; i < 2; ++i) {
            TapObject(*NextSought());
            Seconds(HOGObject::PICK_TIME + 0.1f);
        }
        TapWorld(Bare());
        Tap(std::string(HOG_SCREEN) + "TopBar/HintButton/Button");
        Seconds(0.4f);
        Picture(name + "_playing");
        for (int guard = 0; guard < 8 && !controller()->finished(); ++guard) {
            TapObject(*NextSought());
            Seconds(HOGObject::PICK_TIME + 0.1f);
        }
        Seconds(1.0f);
        Picture(name + "_counting");
        Seconds(1.5f);
        Picture(name + "_completed");
        Tap("Dialogs/HogCompletedDialog/ContinueButton");
        Seconds(1.0f);
        Picture(name + "_locations");
        ui().HideDialog({}, true);
        Seconds(0.5f);
    }

    void LeaveToMenu() {
        Game::LeaveHOGLocationEvent leave;
        Game::Managers::EventsManager::Instance()->TriggerEvent(leave);
        Seconds(0.5f);
    }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
};

// Picked from the locations dialog, the location waits behind the closed gates for a tap: the
// prompt says so (label and pointer), for as long as the player waits, and goes with the tap.
TEST_F(HogPicturesTest, TheClosedGatesAskForATapWhileTheLocationWaits) {
    OpenMaya();
    if (HasFatalFailure()) return;
    Seconds(5.0f);
    EXPECT_TRUE(Gui("Gates/GateBottom/Content/ContinueLabel").activeInHierarchy());
    EXPECT_TRUE(Gui("Gates/GateBottom/Content/ContinuePointer").activeInHierarchy());
    const std::string prompt = TextAt("Gates/GateBottom/Content/ContinueLabel/Face").text();
    EXPECT_FALSE(prompt.empty());
    EXPECT_NE(prompt, "-") << "untranslated";
    Picture("gates_waiting");
    Tap("Gates");
    EXPECT_FALSE(Gui("Gates/GateBottom/Content/ContinueLabel").activeSelf());
    EXPECT_FALSE(Gui("Gates/GateBottom/Content/ContinuePointer").activeSelf());
}

TEST_F(HogPicturesTest, ThePlaceholderLocationFromTheCountdownToTheLocationsDialog) {
    PlayAndPicture(PLACEHOLDER, "placeholder", true);
}

TEST_F(HogPicturesTest, EveryShippedLocationUnderTheScreen) {
    const std::filesystem::path root = world->GetSystem<engine::AssetManager>().root();
    int shipped = 0;
    for (const char* name : {"maya", "england", "davinci", "steampunk"}) {
        const std::string path = std::string("templates/hog/") + name + ".json";
        if (!std::filesystem::exists(root / path)) continue;
        SCOPED_TRACE(name);
        ++shipped;
        PlayAndPicture(path, name, std::string(name) == "maya");
        if (HasFatalFailure()) return;
    }
    if (shipped == 0) GTEST_SKIP() << "no location templates yet";
}

}  // namespace
