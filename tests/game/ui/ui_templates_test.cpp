// The interface components as templates describe them: types, enums by name, lists and bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "game/ui/ui_button.hpp"
#include "game/ui/ui_gates.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

// Builds the interface from JSON and then looks it up mostly through the manager, which shows that
// the created components registered themselves just as those added in code do.
TEST_F(UITest, AnInterfaceTemplateBuildsRegisteringScreensDialogsAndGates) {
    std::vector<std::string> errors;
    // Enum values are given by name, and the onShown binding refers to its target by object name.
    // Three hints are enough for NextHint to move on without wrapping.
    auto tpl = engine::Template::Parse(world.GetSystem<engine::AssetManager>(), "interface.json", R"({
      "name": "Interface",
      "children": [
        {"name": "Gates", "components": [
          {"type": "UIGates", "fields": {"hints": ["Hint00", "Hint01", "Hint02"]}}]},
        {"name": "Game", "components": [{"type": "UIScreen", "fields": {"type": "Game"}}]},
        {"name": "Menu", "components": [{"type": "UIScreen", "fields": {
          "type": "Menu",
          "onShown": [{"target": "Gates", "component": "UIGates", "method": "NextHint"}]}}],
         "children": [{"name": "Play", "components": [{"type": "UIButton"}]}]},
        {"name": "Completed", "components": [
          {"type": "UIDialog", "fields": {"type": "HogCompleted", "animationType": "Move"}}]},
        {"name": "Overlay", "components": [{"type": "UIHover", "fields": {"data": [{"type": "Texture"}]}}]}
      ]})",
                                         errors);
    ASSERT_TRUE(tpl) << (errors.empty() ? "" : errors.front());
    engine::GameObject* root = engine::Instantiate(world, *tpl, ui.root);
    ASSERT_NE(root, nullptr);
    // Screens register on creation, but a dialog does so on its first frame, so GetDialogByType
    // below needs this step.
    Frames(1);

    auto* gates = world.Find("Gates")->GetComponent<Game::UI::UIGates>();
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(gates->hints.size(), 3u);
    UIScreen* menu = manager->GetScreenByType(UIScreen::Type::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject().name(), "Menu");
    ASSERT_NE(manager->GetScreenByType(UIScreen::Type::Game), nullptr);
    // The argument includes inactive objects. It is needed because the menu was hidden when it
    // registered, which makes its Play button inactive in the hierarchy.
    EXPECT_NE(menu->gameObject().GetComponentInChildren<Game::UI::UIButton>(true), nullptr);

    UIDialog* completed = manager->GetDialogByType(UIDialog::Type::HogCompleted);
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->animationType, UIDialog::AnimationType::Move);
    EXPECT_FALSE(completed->gameObject().activeSelf());

    // The template's overlay registered itself (after the fixture's) with its data.
    std::vector<UIHover*> hovers = world.FindObjectsOfType<UIHover>(true);
    ASSERT_EQ(hovers.size(), 2u);
    // The overlay that registers last is the one the manager uses, so the template's replaces the
    // fixture's.
    EXPECT_EQ(manager->Hover(), hovers[1]);
    EXPECT_EQ(hovers[1]->data.size(), 1u);
    EXPECT_EQ(hovers[1]->data[0].type, HoverType::Texture);

    manager->SwitchScreen(UIScreen::Type::Menu);
    // Showing the menu raises onShown, which calls NextHint once and moves the index from 0 to 1.
    EXPECT_EQ(gates->currentHintID(), 1);  // onShown reached the bound method
}

}  // namespace
}  // namespace ui_manager_test
