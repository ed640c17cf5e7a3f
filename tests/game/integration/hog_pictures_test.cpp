// The hidden-object mode as the player sees it, drawn headless with the software renderer: each
// location with the screen over it (the placeholder of the tests, and every shipped location),
// the countdown, a miss and a hint, the completed dialog and the locations dialog. Each picture is
// checked where that moment must show, and saved into $ROOMLOCK_PICTURE_DIR when set, else the
// test's temporary folder, for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

    std::shared_ptr<engine::Texture> Picture(const std::string& name) {
        auto picture = BootedScene::Picture(*target, "hog_" + name + ".png");
        EXPECT_TRUE(picture) << name;
        if (picture) pictures[name] = picture;
        return picture;
    }

    // Plays the location at `path` in Maya's place and takes its pictures.
    void PlayAndPicture(const std::string& path, const std::string& name, bool all) {
        manager().GetDataByType(LocationType::Maya)->path = path;
        OpenMaya();
        if (HasFatalFailure()) return;
        Tap("Gates");
        Seconds(1.2f);
        if (all) {
            auto countdown = Picture(name + "_countdown");
            ASSERT_TRUE(countdown);
            // The count in its gold medallion in the middle of the screen.
            EXPECT_GT(Share(*countdown, MEDALLION, Warm), 0.1);
        }
        Seconds(3.0f);
        ASSERT_FALSE(controller()->paused());
        auto location = Picture(name);
        ASSERT_TRUE(location);
        // The location's own picture fills the stage; the list below holds the first objects' cards.
        EXPECT_GT(ColourCount(*location, STAGE), 40);
        EXPECT_GT(Share(*location, LIST, Light), 0.2) << "no cards in the list";
        if (all) {
            EXPECT_GT(ChangedShare(*pictures[name + "_countdown"], *location, STAGE), 0.5);
        }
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
        auto playing = Picture(name + "_playing");
        ASSERT_TRUE(playing);
        // Two objects gone from the picture and a hint ring over a third.
        EXPECT_GT(ChangedShare(*location, *playing, STAGE), 0.005);
        for (int guard = 0; guard < 8 && !controller()->finished(); ++guard) {
            TapObject(*NextSought());
            Seconds(HOGObject::PICK_TIME + 0.1f);
        }
        Seconds(1.0f);
        Picture(name + "_counting");
        Seconds(1.5f);
        auto completed = Picture(name + "_completed");
        ASSERT_TRUE(completed);
        // The result dialog over the dimmed location; every card has left the list.
        EXPECT_GT(ChangedShare(*playing, *completed, MIDDLE), 0.5);
        EXPECT_LT(Brightness(*completed, MARGIN), Brightness(*location, MARGIN) * 0.7) << "the location is not dimmed";
        EXPECT_LT(Share(*completed, LIST, Light), 0.02) << "cards left in the list";
        Tap("Dialogs/HogCompletedDialog/ContinueButton");
        Seconds(1.0f);
        auto locations = Picture(name + "_locations");
        ASSERT_TRUE(locations);
        EXPECT_GT(ChangedShare(*completed, *locations, MIDDLE), 0.2) << "the locations dialog did not replace the result";
        ui().HideDialog({}, true);
        Seconds(0.5f);
    }

    // Between the top bar and the object list, the list itself, the middle of the screen, a strip at
    // the left edge that no dialog covers, and the countdown's medallion.
    static constexpr Region STAGE{0.0f, 0.08f, 1.0f, 0.86f};
    static constexpr Region LIST{0.05f, 0.9f, 0.95f, 0.97f};
    static constexpr Region MIDDLE{0.3f, 0.4f, 0.7f, 0.6f};
    static constexpr Region MARGIN{0.0f, 0.3f, 0.06f, 0.8f};
    static constexpr Region MEDALLION{0.35f, 0.42f, 0.65f, 0.56f};
    // The parchment of an object's card.
    static bool Light(engine::Color32 c) { return c.r > 200 && c.g > 185 && c.b > 140; }

    std::map<std::string, std::shared_ptr<engine::Texture>> pictures;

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
    // Each location is its own picture, not one of the others again.
    for (const char* a : {"maya", "england", "davinci", "steampunk"})
        for (const char* b : {"maya", "england", "davinci", "steampunk"})
            if (std::string(a) < b && pictures.count(a) && pictures.count(b)) {
                EXPECT_GT(ChangedShare(*pictures[a], *pictures[b], STAGE), 0.5) << a << " looks like " << b;
            }
}

}  // namespace
