// The in-game overlays as the player sees them over the game screen, drawn headless with the
// software renderer: a tutorial step, the pause dialog with its switches, the hint offer and the two
// notices. Saved (into $ROOMLOCK_PICTURE_DIR when set, else the test's temporary folder) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "booted_scene_fixture.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/advertising_local_rewarded_ad.hpp"

namespace {

using namespace scene_test;
using Type = UIDialog::Type;

class InGamePicturesTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        std::string error;
        target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        ASSERT_TRUE(target) << error;
        ui().SwitchScreen(UIScreen::Type::Game);
        Frames(1);
    }
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    std::shared_ptr<engine::Texture> Picture(const std::string& name) {
        return BootedScene::Picture(*target, "ingame_" + name + ".png");
    }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
};

TEST_F(InGamePicturesTest, TutorialSteps) {
    for (const char* name : {"Level001TapOnRing", "Level002Drag", "Level003Select", "Level004Notification"}) {
        ui().ShowTutorial(name);
        Seconds(0.6f);
        ASSERT_TRUE(Picture(std::string("tutorial_") + name));
        ui().CompleteTutorialState();
        Seconds(0.6f);
    }
}

TEST_F(InGamePicturesTest, InGameDialogs) {
    auto* ads = Game::Managers::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    auto* rewarded = dynamic_cast<Game::Services::LocalRewardedAd*>(ads->m_RewardedAdObject.Get());
    ASSERT_NE(rewarded, nullptr);
    Seconds(0.2f);  // advertising starts
    struct Case {
        const char* name;
        Type dialog;
        bool videoReady;
    };
    for (const Case& c : {Case{"pause", Type::Pause, true}, Case{"pause_no_video", Type::Pause, false},
                          Case{"hint_offer", Type::Hint, true}, Case{"hint_offer_no_video", Type::Hint, false},
                          Case{"skip_offer", Type::Rewarded, true}, Case{"no_hints", Type::NoHints, true},
                          Case{"no_ads", Type::NoAds, true}}) {
        SCOPED_TRACE(c.name);
        rewarded->ready = c.videoReady;
        ui().ShowDialog(c.dialog);
        Seconds(0.6f);
        ASSERT_TRUE(Picture(c.name));
        ui().HideDialog({}, true);
        Seconds(0.6f);
    }
}

}  // namespace
