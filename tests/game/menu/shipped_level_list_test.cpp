// The level list as the game ships it (templates/ui/dialogs/levels.json with its button template):
// the fields the templates set reach the components, and the list works with them.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/instantiate.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/components/ui_level_button.hpp"
#include "game/ui/dialogs/ui_levels_dialog.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using Game::UI::UILevelButton;
using Game::UI::Dialogs::UILevelsDialog;

TEST_F(MenuTest, TheShippedLevelListShowsProgressAndLoadsUnlockedLevels) {
    AddLevels(40, 21);
    engine::GameObject* root = engine::Instantiate(world, "templates/ui/dialogs/levels.json", ui.root);
    ASSERT_NE(root, nullptr);
    auto* dialog = root->GetComponent<UILevelsDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->levelButtons().size(), 40u);
    Frames(1);
    manager->ShowDialog(UIDialog::Type::Levels);
    Frames(30);

    for (int id : {1, 21, 22, 23, 40}) {
        SCOPED_TRACE("level " + std::to_string(id));
        UILevelButton& button = *dialog->levelButtons()[id - 1];
        EXPECT_EQ(button.label->text(), (id < 10 ? "00" : "0") + std::to_string(id));
        EXPECT_EQ(button.completedCheckmark->activeSelf(), id <= 21);
        const bool locked = id > 22;
        EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(),
                  (locked ? button.closedSprite : button.openedSprite).shared());
        EXPECT_EQ(button.label->color(), locked ? button.closedColor : button.openedColor);
    }

    // Level 22 was brought into view: a tap there loads it, one on 23 does nothing.
    UILevelButton& next = *dialog->levelButtons()[21];
    UILevelButton& locked = *dialog->levelButtons()[22];
    ui.Tap(Centre(locked));
    Frames(1);
    EXPECT_TRUE(recorder->heard.empty());
    ui.Tap(Centre(next));
    EXPECT_EQ(recorder->heard, (std::vector<LoadLevelRecorder::Heard>{{22, false}}));
}

}  // namespace
}  // namespace menu_test
