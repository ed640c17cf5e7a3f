// Dialogs as the player sees them over the booted scene, drawn headless with the software renderer:
// Pause over the game screen, Levels and Quit over the menu. Each picture is saved (into
// $ROOMLOCK_PICTURE_DIR when set, else the test's temporary folder) for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "booted_scene_fixture.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/assets/instantiate.hpp"
#include "game/managers/game_manager.hpp"

namespace {

using namespace scene_test;
using Type = UIDialog::Type;

class DialogPicturesTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        std::string error;
        target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        ASSERT_TRUE(target) << error;
    }
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // Draws the next frame and keeps it; saved as dialog_<name>.png when a name is given.
    std::shared_ptr<engine::Texture> Picture(const std::string& name = {}) {
        return BootedScene::Picture(*target, name.empty() ? std::string() : "dialog_" + name + ".png");
    }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
};

// The mean brightness (0..255) of a band of rows, as fractions of the height from the top row.
double Brightness(const engine::Texture& picture, float from, float to) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(from * picture.height()); y < static_cast<int>(to * picture.height()); ++y)
        for (int x = 0; x < picture.width(); x += 3) {
            engine::Color32 c = picture.GetPixel32(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++count;
        }
    return count ? sum / count : 0;
}

TEST_F(DialogPicturesTest, DialogsAreDrawnOverTheDimmedScreen) {
    struct Case {
        const char* name;
        UIScreen::Type screen;
        Type dialog;
        float bandTop;  // a band of rows no dialog covers, where the screen below is not black
    };
    for (const Case& c : {Case{"pause", UIScreen::Type::Game, Type::Pause, 0.0f},
                          Case{"levels", UIScreen::Type::Menu, Type::Levels, 0.85f},
                          Case{"quit", UIScreen::Type::Menu, Type::Quit, 0.85f}}) {
        SCOPED_TRACE(c.name);
        ui().SwitchScreen(c.screen);
        Frames(1);
        auto before = Picture();
        ui().ShowDialog(c.dialog);
        Seconds(0.6f);  // slid in, the overlay faded in
        auto after = Picture(c.name);
        ASSERT_TRUE(before && after);
        // Beside the dialog only the overlay changes the picture: it dims it (its sprite is a very
        // dark grey, not black, so a black screen would not get darker).
        const double plain = Brightness(*before, c.bandTop, c.bandTop + 0.07f);
        const double dimmed = Brightness(*after, c.bandTop, c.bandTop + 0.07f);
        EXPECT_LT(dimmed, plain * 0.6) << "plain " << plain << ", dimmed " << dimmed;
        ui().HideDialog({}, true);
        Seconds(0.6f);
    }
}

// The menu with progress and the level list with check marks and locks, for a look by eye:
// thirty test rooms, twelve solved, the thirteenth open.
TEST_F(DialogPicturesTest, MenuWithProgressAndTheLevelList) {
    auto* game = Game::Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->levels.clear();
    for (int id = 1; id <= 30; ++id) {
        Game::Data::LevelData level;
        level.id = id;
        level.path = std::string(ROOMLOCK_TEST_DATA) + "/menu/room.json";
        level.state = id <= 12 ? Game::Data::LevelData::State::Completed
                               : (id == 13 ? Game::Data::LevelData::State::Opened : Game::Data::LevelData::State::Closed);
        game->levels.push_back(level);
    }
    game->maxLevelId = 30;
    UIManager* ui = UIManager::Instance();
    // The list makes its buttons once, when it is created: replace the booted (empty) one.
    UIDialog* empty = ui->GetDialogByType(Type::Levels);
    ASSERT_NE(empty, nullptr);
    engine::Transform* dialogs = empty->transform().parent();
    world->DestroyImmediate(&empty->gameObject());
    ASSERT_NE(engine::Instantiate(*world, "templates/ui/dialogs/levels.json", dialogs), nullptr);
    ui->SwitchScreen(UIScreen::Type::Menu, nullptr);  // the labels refresh when the menu is shown
    Frames(2);
    Picture("menu_progress");
    ui->ShowDialog(Type::Levels, Game::UI::UIHover::HoverType::Black, 0.8f, nullptr, 0.3f, nullptr);
    Seconds(0.8f);
    auto levels = Picture("level_list");
    ASSERT_TRUE(levels);
    EXPECT_EQ(ui->GetCurrentDialog()->type, Type::Levels);
}

}  // namespace
