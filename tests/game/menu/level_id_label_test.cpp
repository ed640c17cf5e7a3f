// The level label of the inventory bar: "LevelID" with the loaded room's level, in the language of
// the moment it is enabled.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/ui/components/ui_level_id_label.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using engine::SystemLanguage;
using Game::UI::UILevelIdLabel;

class LevelIdLabelTest : public MenuTest {
protected:
    // An inventory bar, inactive until a room is shown, holding the label.
    engine::Text& AddBar() {
        bar = &engine::CreateUIObject(world, "InventoryBar", ui.root);
        bar->SetActive(false);
        auto& text = ui.BoxWith<engine::Text>("LevelLabel", 0, 0, 300, 80, &bar->transform());
        text.gameObject().AddComponent<UILevelIdLabel>();
        return text;
    }
    void ShowBar() {
        bar->SetActive(false);
        bar->SetActive(true);
    }

    engine::GameObject* bar = nullptr;
};

TEST_F(LevelIdLabelTest, TheLabelNamesTheLoadedLevelInTheLanguageItWasEnabledIn) {
    AddLevels(10, 8, SystemLanguage::German);
    engine::Text& label = AddBar();
    EnterLevel(7);
    ShowBar();
    EXPECT_EQ(label.text(), "Level 007");

    // It does not follow a change while shown, only the next time it is enabled.
    language->ChangeLanguage(SystemLanguage::French);
    EXPECT_EQ(label.text(), "Level 007");
    ShowBar();
    EXPECT_EQ(label.text(), "Niveau\u202f: 007");

    EnterLevel(9);
    language->ChangeLanguage(SystemLanguage::Russian);
    ShowBar();
    EXPECT_EQ(label.text(), "Уровень 009");

    // Back in the menu no room is loaded: the label keeps what it showed.
    LeaveLevel();
    ShowBar();
    EXPECT_EQ(label.text(), "Уровень 009");
}

}  // namespace
}  // namespace menu_test
