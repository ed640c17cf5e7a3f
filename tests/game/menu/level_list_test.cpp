// The level list: one button per playable level, check marks and locks, the scroll to the highest
// unlocked level when it opens, and taps that load only levels that are not locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/ui/components/ui_level_button.hpp"
#include "game/ui/dialogs/ui_levels_dialog.hpp"
#include "menu_fixture.hpp"

namespace menu_test {

// The interface widgets as the level button's template names them.
struct MenuTestRectTransform : engine::RectTransform {};
struct MenuTestImage : engine::Image {};
struct MenuTestText : engine::Text {};
ROOMLOCK_REGISTER_COMPONENT(MenuTestRectTransform);
ROOMLOCK_REGISTER_COMPONENT(MenuTestImage);
ROOMLOCK_REGISTER_COMPONENT(MenuTestText);

namespace {

using Game::UI::UILevelButton;
using Game::UI::Dialogs::UILevelsDialog;

constexpr const char* OPENED_SPRITE = "sprites/frame_30.png";
constexpr const char* CLOSED_SPRITE = "sprites/quadrants.svg";
const engine::Color OPENED_COLOR{1, 1, 1, 1};
const engine::Color CLOSED_COLOR{0.5f, 0.5f, 0.5f, 1};

constexpr const char* LEVEL_BUTTON = R"({
  "name": "LevelButton",
  "components": [
    {"type": "MenuTestRectTransform"},
    {"type": "MenuTestImage"},
    {"type": "UILevelButton", "fields": {
      "openedSprite": "sprites/frame_30.png", "closedSprite": "sprites/quadrants.svg",
      "openedColor": "#ffffff", "closedColor": [0.5, 0.5, 0.5, 1],
      "label": "Label", "completedCheckmark": "Check"}}],
  "children": [
    {"name": "Label", "components": [{"type": "MenuTestRectTransform"}, {"type": "MenuTestText"}]},
    {"name": "Check", "components": [{"type": "MenuTestRectTransform"}, {"type": "MenuTestImage"}]}
  ]})";

// A dialog 1000 x 1400 in the middle of the screen; its scroll view is 900 x 1000 and shows a grid
// of 200 x 200 buttons, four to a row, 20 apart across and 40 down: row r of the list has its
// middle 240 r + 100 below the top of the list.
class LevelListTest : public MenuTest {
protected:
    LevelListTest() {
        auto& assets = world.GetSystem<engine::AssetManager>();
        std::vector<std::string> errors;
        buttonTemplate = engine::Template::Parse(assets, "templates/menu/level_button.json", LEVEL_BUTTON, errors);
        EXPECT_TRUE(buttonTemplate) << (errors.empty() ? "" : errors.front());
        openedSprite = assets.Load<engine::Sprite>(OPENED_SPRITE);
        closedSprite = assets.Load<engine::Sprite>(CLOSED_SPRITE);
    }

    UILevelsDialog& AddLevelList() {
        world.BeginConstruction();
        engine::GameObject& go = engine::CreateUIObject(world, "Levels", ui.root);
        engine::RectTransformOf(go)->SetSizeDelta({1000, 1400});
        engine::RectTransform& view = ui.Box("Scroll", 50, 100, 950, 1100, engine::RectTransformOf(go));
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;  // only the dialog places it
        engine::GameObject& contentObject = engine::CreateUIObject(world, "Content", &view);
        content = engine::RectTransformOf(contentObject);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto& grid = contentObject.AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = {200, 200};
        grid.spacing = {20, 40};
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 4;
        contentObject.AddComponent<engine::ContentSizeFitter>().verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll->SetContent(content);

        dialog = &go.AddComponent<UILevelsDialog>();
        dialog->type = UIDialog::Type::Levels;
        dialog->scrollRectComponent = scroll;
        dialog->levelButtonsContainer = content;
        dialog->levelButtonPrefab = engine::AssetRef<engine::Template>("templates/menu/level_button.json", buttonTemplate);
        world.EndConstruction(&go);
        Frames(1);  // the dialog registers
        return *dialog;
    }

    void OpenList() { manager->ShowDialog(UIDialog::Type::Levels); }

    UILevelButton& Button(int levelId) { return *dialog->levelButtons().at(levelId - 1); }
    float ScrollY() const { return content->anchoredPosition().y; }
    // Whether the whole button lies inside the scroll view on the screen.
    bool InView(const UILevelButton& button) const {
        engine::Vec3 b[4], v[4];
        dynamic_cast<const engine::RectTransform&>(button.transform()).GetWorldCorners(b);
        dynamic_cast<const engine::RectTransform&>(scroll->transform()).GetWorldCorners(v);
        const float eps = 0.01f;
        return b[0].x >= v[0].x - eps && b[2].x <= v[2].x + eps && b[0].y >= v[0].y - eps && b[2].y <= v[2].y + eps;
    }
    void TapLevel(int levelId) { ui.Tap(Centre(Button(levelId))); }

    std::shared_ptr<engine::Template> buttonTemplate;
    std::shared_ptr<engine::Sprite> openedSprite, closedSprite;
    UILevelsDialog* dialog = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

std::string Number(int id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

struct OpeningCase {
    int completed;  // levels 1..completed are Completed, the next one Opened, the rest Closed
    float scrollY;  // where the list opens
};

class LevelListOpening : public LevelListTest, public ::testing::WithParamInterface<OpeningCase> {};

// The highest unlocked level's row r gives y = -(240 r + 100); with the dialog 1400 tall the list
// moves to -y - 850 once -y - 635 >= 0, kept between the top (0) and the bottom of the list
// (15 rows: 3560 tall, 1000 of it in view: 2560).
INSTANTIATE_TEST_SUITE_P(Progress, LevelListOpening,
                         ::testing::Values(OpeningCase{0, 0},        // level 1: at the top
                                           OpeningCase{12, 0},       // level 13: -30 would leave a gap on top
                                           OpeningCase{29, 930},     // level 30, row 7
                                           OpeningCase{59, 2560}),   // level 60: 2610 would pass the bottom
                         [](const ::testing::TestParamInfo<OpeningCase>& info) {
                             return "Completed" + std::to_string(info.param.completed);
                         });

TEST_P(LevelListOpening, ButtonsShowCheckMarksAndLocksAndTheListOpensAtTheHighestUnlockedLevel) {
    const OpeningCase c = GetParam();
    AddLevels(60, c.completed);
    AddLevelList();
    ASSERT_EQ(dialog->levelButtons().size(), 60u);

    OpenList();
    Frames(1);  // the list is placed at the end of the frame after it opened
    EXPECT_FLOAT_EQ(ScrollY(), c.scrollY);
    Frames(30);
    EXPECT_FLOAT_EQ(ScrollY(), c.scrollY);
    EXPECT_TRUE(InView(Button(c.completed + 1))) << "the highest unlocked level is in view";

    for (int id = 1; id <= 60; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        UILevelButton& button = Button(id);
        ASSERT_NE(button.data(), nullptr);
        EXPECT_EQ(button.data()->id, id);
        const bool locked = id > c.completed + 1;
        EXPECT_EQ(button.GetState() == State::Closed, locked);
        EXPECT_EQ(button.completedCheckmark->activeSelf(), id <= c.completed);
        EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(), locked ? closedSprite : openedSprite);
        EXPECT_EQ(button.label->text(), Number(id));
        EXPECT_EQ(button.label->color(), locked ? CLOSED_COLOR : OPENED_COLOR);
    }
}

TEST_F(LevelListTest, InADialogMuchTallerThanItsViewTheWholeButtonIsShown) {
    AddLevels(60, 29);
    AddLevelList();
    engine::RectTransformOf(dialog->gameObject())->SetSizeDelta({1000, 1800});
    OpenList();
    Frames(1);
    // Level 30 (row 7, 1780 down): -y - h/2 - 150 = 730 puts its middle 1050 down a view 1000
    // tall; the list goes on until the button's lower edge meets the view's: 880.
    EXPECT_FLOAT_EQ(ScrollY(), 880);
    Frames(30);
    EXPECT_TRUE(InView(Button(30)));
}

TEST_F(LevelListTest, TappingALockedLevelDoesNothingAndAnUnlockedOneLoadsIt) {
    AddLevels(60, 12);
    AddLevelList();
    OpenList();
    Frames(30);
    ASSERT_TRUE(InView(Button(14)) && InView(Button(13)));

    TapLevel(14);  // Closed
    Frames(2);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_EQ(manager->GetCurrentDialog(), dialog);
    EXPECT_FALSE(game->loading());

    TapLevel(13);  // Opened
    using Heard = LoadLevelRecorder::Heard;
    EXPECT_EQ(recorder->heard, (std::vector<Heard>{{13, false}}));
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr) << "the level flow hides the list at once";
    WaitForRoom();
    EXPECT_EQ(game->GetCurrentLevelController()->GetLevelData().id, 13);

    LeaveLevel();
    OpenList();
    Frames(30);
    TapLevel(5);  // Completed: played again
    EXPECT_EQ(recorder->heard, (std::vector<Heard>{{13, false}, {5, false}}));
}

TEST_F(LevelListTest, TheButtonsAreMadeOnceAndRefreshWhenTheListOpensAgain) {
    AddLevels(60, 12);
    AddLevelList();
    const std::vector<UILevelButton*> before = dialog->levelButtons();
    OpenList();
    Frames(30);
    manager->HideDialog(nullptr, true);
    Frames(1);

    // Level 13 solved while the list was closed.
    game->levels[12].Complete(world.GetSystem<engine::Preferences>());
    game->levels[13].Open(world.GetSystem<engine::Preferences>());
    OpenList();
    Frames(30);
    EXPECT_EQ(dialog->levelButtons(), before);
    EXPECT_EQ(content->childCount(), 60);
    EXPECT_TRUE(Button(13).completedCheckmark->activeSelf());
    EXPECT_EQ(Button(14).GetState(), State::Opened);
    EXPECT_EQ(Button(14).label->color(), OPENED_COLOR);
    EXPECT_EQ(Button(15).GetState(), State::Closed);

    TapLevel(14);
    EXPECT_EQ(recorder->heard, (std::vector<LoadLevelRecorder::Heard>{{14, false}}));
}

TEST_F(LevelListTest, AListWithEveryLevelLockedIsNotScrolled) {
    AddLevels(8, 0);
    world.GetSystem<engine::Preferences>().SetInt(LevelData::StateKey(1), 0);
    game->levels[0].Load(world.GetSystem<engine::Preferences>());
    ASSERT_EQ(game->levels[0].state, State::Closed);
    AddLevelList();
    Frames(1);
    content->SetAnchoredPosition({0, 120});

    OpenList();
    Frames(30);
    EXPECT_FLOAT_EQ(ScrollY(), 120);
    TapLevel(1);
    EXPECT_TRUE(recorder->heard.empty());
}

}  // namespace
}  // namespace menu_test
