// Controllers that register with the manager are reached through it only while they exist, and the
// advertising front end opens its dialog through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/i_tutorial_controller.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

struct FakeTutorial : engine::Component, Game::UI::ITutorialController {
    std::vector<std::string> seen;
    void ShowState(const std::string& state) override { seen.push_back(state); }
    void HideState() override { seen.push_back("hide"); }
};

TEST_F(UITest, TutorialCallsAreForwardedWhileTheOverlayExists) {
    manager->ShowTutorial("Level001Tap");  // none registered yet: nothing
    manager->ResetInventory();             // no inventory bar: nothing

    auto& tutorial = world.CreateObject("Tutorial").AddComponent<FakeTutorial>();
    manager->SetTutorialController(&tutorial);
    manager->ShowTutorial("Level001Tap");
    manager->CompleteTutorialState();
    EXPECT_EQ(tutorial.seen, (std::vector<std::string>{"Level001Tap", "hide"}));

    world.DestroyImmediate(&tutorial.gameObject());
    manager->ShowTutorial("Level002Drag");  // gone: nothing, and nothing dangling
    manager->CompleteTutorialState();
}

TEST_F(UITest, AskingForAVideoWithNoneLoadedOpensTheNoAdsDialog) {
    UIDialog& noAds = AddDialog(UIDialog::Type::NoAds);
    Frames(1);
    bool rewarded = false;
    ads->ShowRewardedVideo([&](bool) { rewarded = true; });
    EXPECT_EQ(manager->GetCurrentDialog(), &noAds);
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace ui_manager_test
