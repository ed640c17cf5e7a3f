// The booted scene with test rooms on the level list (tests/data/ingame), the desktop's rewarded
// video at hand, and taps on any object with a rectangle (the advertisement's own close button too).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../integration/booted_scene_fixture.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_context.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/hints/i_hint.hpp"
#include "game/managers/game_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/advertising_local_overlay.hpp"
#include "game/services/advertising_local_rewarded_ad.hpp"

namespace ingame_test {

// A hint presentation that counts how often it is shown.
class InGameTestHint : public engine::Component, public Game::Hints::IHint {
public:
    ROOMLOCK_COMPONENT_NAME()
    void Show() override { ++shown; }
    int shown = 0;
};

// A world object that counts the taps it gets.
class InGameTestTap : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()
    void OnPointerClick(const engine::PointerEventData&) override { ++taps; }
    int taps = 0;
};

inline std::string TestRoom(const char* file) { return std::string(ROOMLOCK_TEST_DATA) + "/ingame/" + file; }

class InGameScene : public scene_test::BootedScene {
protected:
    static constexpr float VIDEO_SECONDS = 0.5f;

    void SetUp() override {
        BootedScene::SetUp();
        auto* ads = Game::Managers::AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        rewarded = dynamic_cast<Game::Services::LocalRewardedAd*>(ads->m_RewardedAdObject.Get());
        ASSERT_NE(rewarded, nullptr);
        rewarded->duration = VIDEO_SECONDS;
        Seconds(0.2f);  // the consent sequence starts advertising
        ASSERT_TRUE(ads->IsRewardedVideoLoaded()) << "advertising did not start";
    }

    Game::Managers::GameManager& game() { return *Game::Managers::GameManager::Instance(); }

    // The level list becomes these rooms (level 1, 2, ...); level 1 is opened. Continue plays the
    // level before the first closed one, so give at least two.
    void UseRooms(const std::vector<std::string>& rooms) {
        game().levels.clear();
        for (size_t i = 0; i < rooms.size(); ++i) {
            Game::Data::LevelData level;
            level.id = static_cast<int>(i) + 1;
            level.path = rooms[i];
            level.state = i == 0 ? Game::Data::LevelData::State::Opened : Game::Data::LevelData::State::Closed;
            game().levels.push_back(level);
        }
        game().maxLevelId = static_cast<int>(rooms.size());
    }
    // Waits for a load under way (the room is read in the background) and for the gates to open.
    void FinishLoading() {
        for (int i = 0; i < 3000 && game().loading(); ++i) {
            Frames(1);
            if (game().loading()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(game().loading()) << "the level did not finish loading";
        Seconds(1.5f);
    }
    // The menu's Continue, then in the room with the gates open.
    void EnterFirstRoom() {
        game().ContinuePlaying();
        FinishLoading();
        ASSERT_NE(game().GetCurrentLevelController(), nullptr);
        ASSERT_EQ(ui().GetCurrentScreen()->type, scene_test::UIScreen::Type::Game);
    }
    int RoomId() {
        auto* room = game().GetCurrentLevelController();
        return room ? room->GetLevelData().id : 0;
    }

    // The loaded room's hint steps, in order.
    std::vector<Game::Hints::HintAdapter*> Hints() {
        std::vector<Game::Hints::HintAdapter*> out;
        if (auto* registry = Game::Hints::HintsContext::hintsController())
            for (const auto& hint : registry->hints())
                if (auto* live = hint.Get()) out.push_back(live);
        return out;
    }
    int Shown(Game::Hints::HintAdapter* hint) { return hint->GetComponent<InGameTestHint>()->shown; }

    void TapHintButton() { Tap("Screens/GameScreen/TopBar/HintButton/Button"); }
    void OpenPause() {
        Tap("Screens/GameScreen/TopBar/PauseButton");
        Seconds(0.5f);
    }
    // The advertisement's close button, as a player leaves the video early.
    void CloseVideoEarly() {
        auto* overlay = world->FindObjectOfType<Game::Services::LocalAdOverlay>(true);
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->isUp());
        ASSERT_NE(overlay->closeButton(), nullptr);
        TapObject(overlay->closeButton()->gameObject());
    }
    void WatchVideoToTheEnd() { Seconds(VIDEO_SECONDS + 0.2f); }

    // The open dialog's type; "none" when no dialog is open.
    std::string OpenDialog() {
        const scene_test::UIDialog* open = ui().GetCurrentDialog();
        return open ? std::to_string(static_cast<int>(open->type)) : "none";
    }
    static std::string Named(scene_test::UIDialog::Type type) { return std::to_string(static_cast<int>(type)); }

    // A finger's tap on a world point, seen through the main camera.
    void TapWorld(engine::Vec3 point) {
        engine::Camera* camera = engine::Camera::Main(*world);
        ASSERT_NE(camera, nullptr);
        const engine::Vec2 at = camera->WorldToScreenPoint(point).XY();
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        Frames(1);
        input.InjectPointerUp(at);
        Frames(1);
    }
    void TapObject(engine::GameObject& target) {
        auto* rect = target.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.transform().GetPath();
        engine::Vec2 at;
        ASSERT_TRUE(engine::ScreenCenterOf(*rect, at));
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        Frames(1);
        input.InjectPointerUp(at);
        Frames(1);
    }

    Game::Services::LocalRewardedAd* rewarded = nullptr;
};

}  // namespace ingame_test
