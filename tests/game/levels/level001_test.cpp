// Room 1 played through real taps: the door opens half a second after the bell-pull is tapped, and
// the tutorial moves on to the corridor only once the doors stand open.
#include <gtest/gtest.h>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

class Level001Test : public RoomTest {
protected:
    int Level() const override { return 1; }
};

TEST_F(Level001Test, TheDoorOpensHalfASecondAfterTheTapAndTheCorridorStepWaitsForTheOpenDoors) {
    EXPECT_EQ(tutorial->shown, std::vector<std::string>{"Level001TapOnRing"});
    EXPECT_EQ(tutorial->current, "Level001TapOnRing");
    TapRoom("Ring");
    EXPECT_EQ(tutorial->current, "") << "the step is done: it goes";
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Ring").enabled()) << "one tap is all it takes";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TapRing").IsSolved());
    EXPECT_GE(Playing("Lever"), 1);

    Seconds(0.4f);  // 0.43 s after the tap
    EXPECT_FALSE(room()->doorsOpening());
    EXPECT_EQ(StateOf(1), 1);
    Seconds(0.1f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(1), 2);
    EXPECT_EQ(StateOf(2), 1);

    // The leaves slide for a while: no corridor step yet.
    Seconds(1.5f);
    EXPECT_FALSE(room()->doorsOpen());
    EXPECT_FALSE(tutorial->Shown("Level001TapDoor"));
    Seconds(0.6f);
    ASSERT_TRUE(room()->doorsOpen());
    EXPECT_EQ(tutorial->current, "Level001TapDoor");
}

TEST_F(Level001Test, ASecondTapDuringTheWaitOpensNothingTwice) {
    TapRoom("Ring");
    TapRoom("Ring");  // the collider is off: the tap lands on the wall
    Seconds(3.0f);
    ASSERT_TRUE(room()->doorsOpen());
    EXPECT_EQ(std::count(tutorial->shown.begin(), tutorial->shown.end(), "Level001TapDoor"), 1);
}

TEST_F(Level001Test, TheHintButtonOffersTheStepsInTheOrderAPlayerMeetsThem) {
    EXPECT_EQ(HintOrder(), (std::vector<std::string>{"TapRing"}));
}

}  // namespace
}  // namespace room_test
