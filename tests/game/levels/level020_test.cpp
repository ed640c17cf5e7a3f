// Room 20: the telescope's view opened, dragged to the obelisk and closed; the code panel with the
// room's keypad (a wrong code, the close key, the right code) through real taps on its keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level020/level020_keyboard.hpp"
#include "game/levels/level020/level020_outside.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "game/toolkit/keyboard_loader.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Components::KeyboardController;
using Game::Components::KeyboardLoader;
using Game::Levels::Level020::Level020Keyboard;
using Game::Levels::Level020::Level020Outside;

class Level020Test : public RoomTest {
protected:
    int Level() const override { return 20; }
    KeyboardController& keypad() { return *RoomComponent<Level020Keyboard>("CodePanel").keyboard(); }
    void TapKeys(const std::string& keys) {
        for (char c : keys) {
            const std::string name = c == 'c' ? "Delete" : c == 'x' ? "Close" : std::string("Key") + c;
            TapRoom("Keyboard(Clone)/" + name);
        }
    }
    bool Solved(const std::string& hint) { return RoomComponent<Game::Hints::HintAdapter>("Hints/" + hint).IsSolved(); }
    const std::string& code() { return RoomComponent<KeyboardLoader>("KeypadLoader").validPassword; }
};

TEST(Level020TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level020.json", Game::LevelController::LevelType::Egypt,
                       {"LookOutside", "EnterCode"});
}

TEST_F(Level020Test, TheTelescopeShowsTheViewThatDragsToTheObeliskAndTheCloseButtonHidesIt) {
    ASSERT_FALSE(Room("View").activeSelf());
    TapRoom("Telescope");
    ASSERT_TRUE(Room("View").activeSelf());
    EXPECT_GE(Playing("Step"), 1);
    EXPECT_GE(Playing("Breathing"), 1);
    EXPECT_TRUE(Solved("LookOutside"));

    // The view covers the room: a tap on the code panel's place lands on the view.
    TapRoom("CodePanel");
    EXPECT_FLOAT_EQ(keypad().transform().localPosition().y, KeyboardController::HIDDEN_Y);

    // Dragged far left the picture stops where its right end still fills the eyepiece.
    const Level020Outside& outside = RoomComponent<Level020Outside>("View/Outside");
    DragFrom(PointOf("View/Close") + engine::Vec2{-1.5f, -3.0f}, {-12.0f, 0.5f}, 16);
    EXPECT_FLOAT_EQ(Room("View/Outside").transform().localPosition().x, outside.horizontalLimits.x);

    TapRoom("View/Close");
    EXPECT_FALSE(Room("View").activeSelf());
    // Opened again, it starts from its rest place.
    TapRoom("Telescope");
    EXPECT_FLOAT_EQ(Room("View/Outside").transform().localPosition().x, outside.restPosition.x);
}

TEST_F(Level020Test, OnlyTheObeliskCodeOpensTheDoorAndTheClosedKeypadCanBeOpenedAgain) {
    ASSERT_EQ(code(), "4725") << "the obelisk outside shows 4725";
    TapRoom("CodePanel");
    Seconds(1.1f);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("CodePanel").enabled());
    TapKeys("4752");  // the digits in another order
    EXPECT_TRUE(keypad().locked());
    Seconds(2.5f);
    EXPECT_FALSE(keypad().locked());
    EXPECT_FALSE(room()->doorsOpening());

    TapKeys("47x");  // closed half way: the panel takes taps again once the keypad has gone
    Seconds(1.2f);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("CodePanel").enabled());
    TapRoom("CodePanel");
    Seconds(1.1f);
    EXPECT_EQ(keypad().currentPassword(), "47");
    TapKeys("cc");
    TapKeys(code());
    EXPECT_FALSE(room()->doorsOpening()) << "the keypad reports success as it starts to fly away";
    Seconds(0.6f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(Solved("EnterCode"));
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Telescope").enabled());
    Seconds(1.5f);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("CodePanel").enabled()) << "solved, the panel stays off";
    EXPECT_EQ(StateOf(20), 2);
}

}  // namespace
}  // namespace room_test
