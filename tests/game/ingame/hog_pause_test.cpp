// The pause dialog over a hidden-object search: no restart, no skip, and the search goes on when
// the dialog is left, by its Continue button or by the back key.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "ingame_scene_fixture.hpp"

namespace {

using namespace ingame_test;
using Game::Managers::HOGManager;
using Type = scene_test::UIDialog::Type;

class HogPauseTest : public InGameScene {
protected:
    void SetUp() override {
        InGameScene::SetUp();
        HOGManager* hog = HOGManager::Instance();
        ASSERT_NE(hog, nullptr);
        ASSERT_FALSE(hog->locations.empty());
        hog->locations[0].path = TestRoom("search_location.json");
        hog->LoadLocation(hog->locations[0].type);
        for (int i = 0; i < 3000 && !hog->currentLocationController(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_NE(hog->currentLocationController(), nullptr) << "the location did not load";
        Seconds(0.5f);
        Tap("Gates");  // the player lets the closed gates open over the location
        Seconds(4.0f);  // the gates open (0.8 s), then the "get ready" countdown (2.1 s) ends and hides
        search = hog->currentLocationController();
        ASSERT_EQ(ui().GetCurrentScreen()->type, scene_test::UIScreen::Type::Hog);
        ASSERT_FALSE(search->paused()) << "the search runs";
        ASSERT_EQ(OpenDialog(), "none");
    }
    void Pause() {
        HOGManager::Instance()->Pause();
        Seconds(0.5f);
        ASSERT_TRUE(search->paused());
        ASSERT_EQ(OpenDialog(), Named(Type::Pause));
    }
    Game::HOG::HOGController* search = nullptr;
};

TEST_F(HogPauseTest, ThePauseDialogHasNoRestartOrSkipAndContinueResumesTheSearch) {
    Pause();
    EXPECT_FALSE(Gui("Dialogs/PauseDialog/RestartButton").activeSelf());
    EXPECT_FALSE(Gui("Dialogs/PauseDialog/SkipButton").activeSelf());
    const float before = search->playTime();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(search->playTime(), before) << "paused";

    Tap("Dialogs/PauseDialog/ContinueButton");
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_FALSE(search->paused());
    Seconds(1.0f);
    EXPECT_GT(search->playTime(), before + 0.5f);
}

TEST_F(HogPauseTest, LeavingThePauseDialogWithTheBackKeyResumesTheSearchToo) {
    Pause();
    PressBack();
    EXPECT_EQ(OpenDialog(), "none");
    Seconds(0.5f);
    EXPECT_FALSE(search->paused()) << "a search left frozen behind a closed dialog";
}

TEST_F(HogPauseTest, MenuLeavesTheLocation) {
    Pause();
    Tap("Dialogs/PauseDialog/MenuButton/Button");
    Seconds(3.0f);
    EXPECT_EQ(ui().GetCurrentScreen()->type, scene_test::UIScreen::Type::Menu);
    EXPECT_EQ(HOGManager::Instance()->currentLocationController(), nullptr);
}

}  // namespace
