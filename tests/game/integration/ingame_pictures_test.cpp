// The in-game overlays as the player sees them over the game screen, drawn headless with the
// software renderer: a tutorial step, the pause dialog with its switches, the hint offer and the two
// notices. Each is checked against the plain screen, and saved (into $ROOMLOCK_PICTURE_DIR when
// set, else the test's temporary folder) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

// Between the top bar and the inventory bar: where the room, a step or a dialog shows.
constexpr Region STAGE{0.0f, 0.08f, 1.0f, 0.86f};

// Each step draws its pointer and plate over the stage, each its own.
TEST_F(InGamePicturesTest, TutorialSteps) {
    const auto plain = Picture("plain");
    ASSERT_TRUE(plain);
    std::map<std::string, std::shared_ptr<engine::Texture>> steps;
    for (const char* name : {"Level001TapOnRing", "Level002Drag", "Level003Select", "Level004Notification"}) {
        SCOPED_TRACE(name);
        ui().ShowTutorial(name);
        Seconds(0.6f);
        auto step = Picture(std::string("tutorial_") + name);
        ASSERT_TRUE(step);
        EXPECT_GT(ChangedShare(*plain, *step, STAGE), 0.05);
        for (const auto& [other, picture] : steps) EXPECT_GT(ChangedShare(*picture, *step, STAGE), 0.01) << "looks like " << other;
        steps[name] = step;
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
    const auto plain = Picture("plain");
    ASSERT_TRUE(plain);
    const Region topBar{0.0f, 0.0f, 1.0f, 0.06f};
    std::map<std::string, std::shared_ptr<engine::Texture>> shown;
    for (const Case& c : {Case{"pause", Type::Pause, true}, Case{"pause_no_video", Type::Pause, false},
                          Case{"hint_offer", Type::Hint, true}, Case{"hint_offer_no_video", Type::Hint, false},
                          Case{"skip_offer", Type::Rewarded, true}, Case{"no_hints", Type::NoHints, true},
                          Case{"no_ads", Type::NoAds, true}}) {
        SCOPED_TRACE(c.name);
        rewarded->ready = c.videoReady;
        ui().ShowDialog(c.dialog);
        Seconds(0.6f);
        auto picture = Picture(c.name);
        ASSERT_TRUE(picture);
        // The panel over the middle, the bars dimmed behind it.
        EXPECT_GT(ChangedShare(*plain, *picture, Region{0.3f, 0.4f, 0.7f, 0.6f}), 0.5);
        EXPECT_LT(Brightness(*picture, topBar), Brightness(*plain, topBar) * 0.7);
        shown[c.name] = picture;
        ui().HideDialog({}, true);
        Seconds(0.6f);
    }
    // Whether a video is ready shows: the skip button's video badge, the hint offer's watch button.
    EXPECT_GT(ChangedShare(*shown["pause"], *shown["pause_no_video"], STAGE), 0.001);
    EXPECT_GT(ChangedShare(*shown["hint_offer"], *shown["hint_offer_no_video"], STAGE), 0.02);
}

}  // namespace
