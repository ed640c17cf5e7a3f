// Dialogs as the player sees them over the booted scene, drawn headless with the software renderer:
// Pause over the game screen, Levels and Quit over the menu. Each picture is checked where the
// dialog must show, and saved (into $ROOMLOCK_PICTURE_DIR when set, else the test's temporary
// folder) for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "booted_scene_fixture.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/ui/rect_transform.hpp"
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

TEST_F(DialogPicturesTest, DialogsAreDrawnOverTheDimmedScreen) {
    struct Case {
        const char* name;
        UIScreen::Type screen;
        Type dialog;
        Region beside;  // a band no dialog covers, where the screen below is not black
    };
    const Region bottom{0.0f, 0.93f, 1.0f, 1.0f}, underLogo{0.0f, 0.08f, 1.0f, 0.15f};
    for (const Case& c : {Case{"pause", UIScreen::Type::Game, Type::Pause, bottom},
                          Case{"levels", UIScreen::Type::Menu, Type::Levels, underLogo},
                          Case{"quit", UIScreen::Type::Menu, Type::Quit, underLogo}}) {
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
        const double plain = Brightness(*before, c.beside);
        const double dimmed = Brightness(*after, c.beside);
        EXPECT_LT(dimmed, plain * 0.6) << "plain " << plain << ", dimmed " << dimmed;
        // The dialog's panel covers the middle of the screen.
        EXPECT_GT(ChangedShare(*before, *after, Region{0.3f, 0.4f, 0.7f, 0.6f}), 0.5);
        ui().HideDialog({}, true);
        Seconds(0.6f);
    }
}

// The menu with progress and the level list with check marks and locks: thirty test rooms, twelve
// solved, the thirteenth open. A solved level's button carries its green check mark, an open one
// none, and a closed one is greyed out.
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

    UIDialog* list = ui->GetDialogByType(Type::Levels);
    auto button = [&](int id) {
        Region region{0, 0, 0, 0};
        const std::string path = "List/Viewport/Content/LevelButton" + std::string(id < 10 ? "00" : "0") + std::to_string(id);
        engine::Transform* found = list->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        auto* rt = found ? found->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        EXPECT_TRUE(rt && RegionOf(*rt, *levels, region)) << path;
        return region;
    };
    auto checkGreen = [](engine::Color32 c) { return c.g > c.r + 50 && c.g > c.b + 20; };
    auto grey = [](engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 24; };
    for (int id : {1, 7, 12}) {
        SCOPED_TRACE("solved level " + std::to_string(id));
        EXPECT_GT(Share(*levels, button(id), checkGreen), 0.01);
    }
    for (int id : {13, 14}) {
        SCOPED_TRACE("unsolved level " + std::to_string(id));
        EXPECT_LT(Share(*levels, button(id), checkGreen), 0.002);
    }
    EXPECT_GT(Share(*levels, button(14), grey), Share(*levels, button(13), grey) + 0.2) << "a closed level is not greyed out";
}

}  // namespace
