// Room 4's plank through real drags: short of the right end nothing happens; at the end it falls,
// the brackets go and the door opens.
#include <gtest/gtest.h>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level004/level004_plank.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

using Game::Levels::Level004::Level004Plank;

class Level004Test : public RoomTest {
protected:
    int Level() const override { return 4; }
};

TEST_F(Level004Test, ShortOfTheRightEndThePlankStaysWhereItIsLeft) {
    EXPECT_TRUE(tutorial->Shown("Level004Notification"));
    Level004Plank& plank = RoomComponent<Level004Plank>("Plank");
    // The drag also rises 0.6, so the unchanged height checked below shows that the vertical part
    // of the pull is dropped.
    DragFrom(PointOf("Plank"), {1.0f, 0.6f});
    Seconds(1.0f);
    EXPECT_FALSE(plank.falling());
    const engine::Vec3 at = Room("Plank").transform().localPosition();
    EXPECT_NEAR(at.x, 1.0f, 0.02f);
    EXPECT_NEAR(at.y, -0.466f, 1e-4f) << "it only slides sideways";
    EXPECT_TRUE(Room("BracketLeft").activeSelf());
}

TEST_F(Level004Test, AtTheRightEndItFallsOffItsBracketsAndTheDoorOpensWhenItLands) {
    Level004Plank& plank = RoomComponent<Level004Plank>("Plank");
    // The last argument keeps the pointer down, so the fall must start from reaching the end and
    // not from letting go.
    DragFrom(PointOf("Plank"), {2.0f, 0}, 12, false);
    EXPECT_TRUE(plank.falling());
    EXPECT_FALSE(plank.enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SlidePlank").IsSolved());
    ReleaseAt(PointOf("Plank"));

    Seconds(0.3f);
    EXPECT_GE(Playing("Creak"), 1);
    // That makes 0.8 s since the release: 0.2 + 0.5 = 0.7 s for slide and tip, leaving about 0.1 s
    // of drop, so the brackets must still be there.
    Seconds(0.5f);  // slid 0.2 s, tipped 0.5 s, now dropping
    EXPECT_GE(Playing("HitWood"), 1);
    EXPECT_FALSE(plank.fallen());
    EXPECT_TRUE(Room("BracketRight").activeSelf());
    Seconds(0.5f);
    // The resting pose below means nothing before the landing, so a plank still in the air ends
    // the test here.
    ASSERT_TRUE(plank.fallen());
    const engine::Transform& t = Room("Plank").transform();
    EXPECT_NEAR(t.localPosition().x, 2.149f, 1e-3f);
    EXPECT_NEAR(t.localPosition().y, -2.532f, 1e-3f);
    // This is a quaternion component, the sine of half the angle, so 1e-4 allows a tilt of roughly
    // 0.01 degrees.
    EXPECT_NEAR(t.localRotation().z, 0, 1e-4f) << "it lies level on the floor";
    EXPECT_FALSE(Room("BracketLeft").activeSelf());
    EXPECT_FALSE(Room("BracketRight").activeSelf());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(4), 2);
}

TEST_F(Level004Test, TheHintButtonOffersTheStepsInTheOrderAPlayerMeetsThem) {
    EXPECT_EQ(HintOrder(), (std::vector<std::string>{"SlidePlank"}));
}

}  // namespace
}  // namespace room_test
