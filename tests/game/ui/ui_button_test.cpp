// Button feedback: grow on press, shrink on release wherever the finger is, click sound only on a
// completed click.
#include <gtest/gtest.h>

#include "game/ui/ui_button.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

using Game::UI::UIButton;

TEST_F(UITest, AButtonGrowsWhilePressedAndClicksOnlyWhenReleasedOnIt) {
    engine::Image& face = ui.BoxWith<engine::Image>("Button", 100, 100, 300, 200);
    face.gameObject().AddComponent<UIButton>();
    engine::Transform& t = face.transform();
    Frames(1);

    ui.input().InjectPointerDown({200, 150});
    Frames(3);
    EXPECT_GT(t.localScale().x, 1.0f);
    EXPECT_LT(t.localScale().x, 1.2f);
    Frames(4);
    EXPECT_EQ(t.localScale(), UIButton::PRESSED_SCALE);  // a fifth bigger, not deeper

    // Slid off and released elsewhere: back to normal, no click.
    ui.input().InjectPointerMove({700, 900});
    ui.input().InjectPointerUp({700, 900});
    Frames(7);
    EXPECT_EQ(t.localScale(), UIButton::NORMAL_SCALE);
    EXPECT_FALSE(Playing(UIButton::CLICK_SOUND));

    ui.Tap({200, 150});
    EXPECT_TRUE(Playing(UIButton::CLICK_SOUND));
    // Released in the same frame as pressed: the shrink replaced the grow.
    Frames(7);
    EXPECT_EQ(t.localScale(), UIButton::NORMAL_SCALE);
}

}  // namespace
}  // namespace ui_manager_test
