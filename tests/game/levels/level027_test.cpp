// Room 27 through real taps: a found letter vanishes, its slot letter flies to the middle grown to
// 2.5 and back to its slot at size 1, a second tap finds nothing more, and the door opens a second
// after the last letter lands, once, whatever the order of finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level027/level027_controller.hpp"
#include "game/levels/level027/level027_letter.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level027::Level027Controller;
using Game::Levels::Level027::Level027Letter;

TEST(Level027TemplateTest, AMayaRoomWithOneHintPerLetter) {
    ExpectRoomTemplate("templates/levels/level027.json", Game::LevelController::LevelType::Maya,
                       {"FindJ", "FindA", "FindD", "FindE"});
}

class Level027Test : public RoomTest {
protected:
    int Level() const override { return 27; }
    engine::Transform& Slot(const std::string& ch) { return Room("Slots/Slot" + ch).transform(); }
};

TEST_F(Level027Test, AFoundLetterFliesToTheMiddleAndBackIntoItsSlot) {
    const engine::Vec3 slot = Slot("D").position();
    EXPECT_FALSE(Room("Slots/SlotD").activeSelf());
    TapRoom("LetterD");
    EXPECT_GE(Playing("PickLetter"), 1);
    EXPECT_FALSE(RoomComponent<engine::SpriteRenderer>("LetterD").enabled()) << "vanished";
    EXPECT_TRUE(Room("Slots/SlotD").activeSelf());
    Seconds(0.55f);
    EXPECT_NEAR(Slot("D").position().x, Level027Letter::FLY_TO.x, 1e-3f);
    EXPECT_NEAR(Slot("D").position().y, Level027Letter::FLY_TO.y, 1e-3f);
    EXPECT_NEAR(Slot("D").localScale().x, Level027Letter::FLY_SCALE, 1e-3f);
    TapRoom("LetterD");  // its collider is off: nothing more to find there
    Seconds(1.1f);
    EXPECT_NEAR(Slot("D").position().x, slot.x, 1e-3f);
    EXPECT_NEAR(Slot("D").position().y, slot.y, 1e-3f);
    EXPECT_NEAR(Slot("D").localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(RoomComponent<Level027Letter>("LetterD").placed());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/FindD").IsSolved());
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/FindJ").IsSolved());
}

TEST_F(Level027Test, TheDoorOpensASecondAfterTheLastLetterLandsInAnyOrder) {
    // Found out of the word's order, two at once.
    TapRoom("LetterE");
    TapRoom("LetterA");
    Seconds(1.7f);
    TapRoom("LetterJ");
    Seconds(1.7f);
    EXPECT_FALSE(RoomComponent<Level027Controller>("Controller").completed());
    TapRoom("LetterD");
    Seconds(1.65f);  // landed
    EXPECT_TRUE(RoomComponent<Level027Controller>("Controller").completed());
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.5f);
    for (const char* ch : {"J", "A", "D", "E"}) EXPECT_NEAR(Slot(ch).localScale().x, 0.8f, 1e-3f) << ch;
    Seconds(0.55f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(27), 2);
}

}  // namespace
}  // namespace room_test
