// The room frame of every theme as a player sees it: a bare room of that theme (its LevelController
// and the theme's frame, tests/data/frames/<theme>.json) loaded through the level flow into the
// booted scene, so the corridor of its theme is placed as in play. Pictures with the doors shut and
// after they slid open, on a 540x960 phone, a wider 720x960 (0.75) and a square screen, are checked
// (the leaves hide behind the wall, the corridor shows in the opening, no void at the sides, each
// theme its own picture) and saved (into $ROOMLOCK_PICTURE_DIR when set, else the test's temporary
// folder) for a look by eye.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/corridor.hpp"
#include "game/progression/level_events.hpp"
#include "game/core/scene_boot.hpp"

namespace {

using namespace scene_test;
using Game::LevelController;

constexpr int WIDE = 720;     // 720x960: the wider 0.75 screen
constexpr int SQUARE = 960;   // 960x960: the widest supported screen

class RoomFramePicturesTest : public BootedScene {
protected:
    // Boots the scene again on a screen `width` x HEIGHT (the camera takes its aspect at boot).
    void BootAt(int width) {
        world.reset();
        world = std::make_unique<engine::World>();
        world->GetSystem<engine::Screen>().SetSize(width, HEIGHT);
        world->GetSystem<engine::Preferences>().Open(folder.path());
        scene = Game::BootScene(*world, {});
        ASSERT_NE(scene, nullptr);
        Frames(2);
        _width = width;
    }

    // Draws the next frame and saves it as frame_<name>.png.
    std::shared_ptr<engine::Texture> Picture(const std::string& name) {
        std::string error;
        auto target = engine::SdlOffscreenTarget::Create(_width, HEIGHT, error);
        EXPECT_TRUE(target) << error;
        if (!target) return nullptr;
        return BootedScene::Picture(*target, "frame_" + name + ".png");
    }

    // The pixel of `picture` under a point given in room coordinates.
    engine::Color32 At(const engine::Texture& picture, engine::Vec2 roomPoint) {
        engine::Camera* camera = engine::Camera::Main(*world);
        EXPECT_NE(camera, nullptr);
        if (!camera) return {};
        const engine::Vec3 roomOrigin = Game::Managers::GameManager::ROOM_POSITION;
        engine::Vec3 s = camera->WorldToScreenPoint({roomPoint.x + roomOrigin.x, roomPoint.y + roomOrigin.y, 0});
        return picture.GetPixel32(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }

    int _width = WIDTH;
};

bool PixelsMatch(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

std::string ColourText(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One test per window shape (the portrait design, a wide and a square window), so each stays
// quick under the sanitizers.
class RoomFramePicturesAtWidth : public RoomFramePicturesTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoomFramePicturesAtWidth, EveryThemeWithItsDoorsShutAndOpen) {
    struct Case {
        const char* key;
        LevelController::LevelType type;
    };
    const Case cases[] = {
        {"davinci", LevelController::LevelType::DaVinci},
        {"england", LevelController::LevelType::England},
        {"egypt", LevelController::LevelType::Egypt},
        {"maya", LevelController::LevelType::Maya},
        {"magic", LevelController::LevelType::Magic},
        {"pirate", LevelController::LevelType::Pirate},
        {"steampunk", LevelController::LevelType::Steampunk},
    };
    // A fresh boot for every picture pair: the level flow shows an interstitial every few levels.
    {
        const int width = GetParam();
        const std::string size = width == WIDTH ? "" : (width == WIDE ? "_wide" : "_square");
        std::vector<std::pair<std::string, std::shared_ptr<engine::Texture>>> themes;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + size);
            BootAt(width);
            auto* game = Game::Managers::GameManager::Instance();
            ASSERT_NE(game, nullptr);
            Game::Data::LevelData level;
            level.id = 1;
            level.path = std::string(ROOMLOCK_TEST_DATA) + "/frames/" + c.key + ".json";
            level.state = Game::Data::LevelData::State::Opened;
            game->levels = {level};
            game->maxLevelId = 1;
            Game::LoadLevelEvent load;
            load.level = level;
            game->OnLoadLevel(load);
            for (int frame = 0; frame < 600 && (game->loading() || !game->GetCurrentLevelController()); ++frame) Frames(1);
            LevelController* room = game->GetCurrentLevelController();
            ASSERT_NE(room, nullptr);
            ASSERT_EQ(room->type, c.type);
            ASSERT_NE(room->corridor(), nullptr) << "no corridor placed for the theme";
            Seconds(2.5f);  // the gates open
            auto shut = Picture(std::string(c.key) + "_shut" + size);
            room->Open();
            Seconds(2.5f);
            ASSERT_TRUE(room->doorsOpen());
            EXPECT_TRUE(room->corridor()->tappable());
            auto open = Picture(std::string(c.key) + "_open" + size);
            ASSERT_TRUE(shut && open);

            // Where the opened leaves now are, the wall is drawn over them: the picture there is
            // what it was with the doors shut. In the opening the corridor shows instead.
            for (engine::Vec2 hidden : {engine::Vec2{-1.65f, 0.4f}, engine::Vec2{1.65f, -0.6f}}) {
                EXPECT_TRUE(PixelsMatch(At(*shut, hidden), At(*open, hidden)))
                    << "a leaf shows beside the opening at " << hidden.x << ", " << hidden.y << ": "
                    << ColourText(At(*shut, hidden)) << " then " << ColourText(At(*open, hidden));
            }
            for (engine::Vec2 opening : {engine::Vec2{-0.55f, -0.5f}, engine::Vec2{0.55f, 0.9f}}) {
                EXPECT_FALSE(PixelsMatch(At(*shut, opening), At(*open, opening)))
                    << "the opening looks the same shut and open at " << opening.x << ", " << opening.y;
            }
            // No void at the sides of the screen.
            const float edge = 9.6f * width / HEIGHT - 0.05f;
            for (float sign : {-1.0f, 1.0f}) {
                engine::Color32 side = At(*open, {sign * edge, 2.0f});
                EXPECT_GT(side.r + side.g + side.b, 12) << "black at the side of the screen, x " << sign * edge;
            }
            // Each theme's room is its own, not another theme's frame again.
            for (const auto& [other, picture] : themes) {
                EXPECT_GT(ChangedShare(*picture, *shut, WHOLE), 0.5) << "looks like " << other;
            }
            themes.emplace_back(c.key, shut);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomFramePicturesAtWidth, ::testing::Values(WIDTH, WIDE, SQUARE),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == WIDTH ? std::string("Portrait")
                                                        : (info.param == WIDE ? std::string("Wide") : std::string("Square"));
                         });

}  // namespace
