// Room 5: the swipe rule as a table, then the picture and the lock through real input.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level005/level005_picture.hpp"
#include "game/levels/level005/level005_swipe.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

using Game::Levels::Level005::Level005Picture;
using Game::Levels::Level005::Level005Swipe;

// Angles run counter-clockwise from the positive x axis with y up, so negative degrees point
// downward: Swipe(150, -31) is about (128.6, -77.3).
engine::Vec2 Swipe(float length, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {length * std::cos(radians), length * std::sin(radians)};
}

// The angled rows sit one degree either side of 30 below the horizontal, on the right (-31, -29)
// and on the left (-149, -151). All are 150 long, so only direction can decide them.
TEST(Level005SwipeTest, OnlyALongDownwardSwipeDropsThePicture) {
    struct Case {
        engine::Vec2 delta;
        bool drops;
    };
    const Case cases[] = {
        {{0, -101}, true},           // straight down, just long enough
        {{0, -100}, false},          // exactly 100: not more than 100
        {Swipe(150, -31), true},     {Swipe(150, -149), true},
        {Swipe(150, -29), false},    {Swipe(150, -151), false},
        {{150, 0}, false},           {{-150, 0}, false},  // sideways
        {{0, 150}, false},           {Swipe(300, 60), false},  // up
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level005Swipe::DropsPicture(c.delta), c.drops) << c.delta.x << ", " << c.delta.y;
}

class Level005Test : public RoomTest {
protected:
    int Level() const override { return 5; }
    float PictureY() { return Room("Picture").transform().localPosition().y; }
    // Screen units are pixels of this 540x960 screen: a world unit is 50 of them.
    static constexpr float PIXELS_PER_UNIT = 50.0f;
};

TEST_F(Level005Test, ShortSidewaysAndUpwardSwipesLeaveThePictureHanging) {
    const float hanging = PictureY();
    // DragFrom takes world units while the swipe rule counts pixels, hence the division: -90
    // pixels become -1.8 units, just under the 100-pixel limit.
    const engine::Vec2 short_ = engine::Vec2{0, -90} * (1.0f / PIXELS_PER_UNIT);
    const engine::Vec2 sideways = engine::Vec2{200, 0} * (1.0f / PIXELS_PER_UNIT);
    const engine::Vec2 up = engine::Vec2{0, 200} * (1.0f / PIXELS_PER_UNIT);
    // All four swipes act on the same picture with no reset between them, so one that dropped it
    // would fail the later rounds too.
    for (engine::Vec2 swipe : {short_, sideways, up, -sideways}) {
        DragFrom(PointOf("Picture"), swipe, 6);
        // Long enough for a wrongly started fall to show in the height; a real drop is over within
        // about 0.3 s.
        Seconds(0.5f);
        EXPECT_FALSE(RoomComponent<Level005Picture>("Picture").dropped()) << swipe.x << ", " << swipe.y;
        EXPECT_FLOAT_EQ(PictureY(), hanging);
    }
    EXPECT_EQ(Playing("Creak"), 0);
    EXPECT_FALSE(Room("Scratches").activeSelf());
}

TEST_F(Level005Test, ADownSwipeDropsItOnceAndTheKeyBehindItOpensTheLock) {
    Level005Picture& picture = RoomComponent<Level005Picture>("Picture");
    // 3 units are 150 pixels straight down, well past the limit.
    DragFrom(PointOf("Picture"), {0, -3.0f}, 6);
    ASSERT_TRUE(picture.dropped());
    EXPECT_GE(Playing("Creak"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/DropPicture").IsSolved());
    // The two waits bracket the landing: the scratches must still be hidden after 0.1 s and be
    // showing by 0.3 s.
    Seconds(0.1f);
    EXPECT_FALSE(Room("Scratches").activeSelf()) << "still falling";
    Seconds(0.2f);
    EXPECT_TRUE(Room("Scratches").activeSelf());
    EXPECT_GE(Playing("HitWood"), 1);
    EXPECT_NEAR(PictureY(), Level005Picture::DROP_Y, 1e-4f);

    // A second swipe moves nothing.
    DragFrom(PointOf("Picture"), {0, -3.0f}, 6);
    Seconds(0.5f);
    EXPECT_NEAR(PictureY(), Level005Picture::DROP_Y, 1e-4f);

    TapRoom("Key");
    // The key needs this time to reach the bar; the slot tap then selects it, and only after that
    // can the tap on the lock use it.
    Seconds(2.0f);
    Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
    TapRoom("Lock");
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Lock").enabled());
    EXPECT_TRUE(Room("Lock/KeyInLock").activeSelf());
    // Brackets the delay before the doors: still shut at 0.9 s, opening by 1.05 s.
    Seconds(0.9f);
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.15f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(5), 2);
}

TEST_F(Level005Test, TheHintButtonOffersTheStepsInTheOrderAPlayerMeetsThem) {
    // Comparing whole vectors makes a missing, extra or reordered hint fail.
    EXPECT_EQ(HintOrder(), (std::vector<std::string>{"DropPicture", "TakeKey", "UseKey"}));
}

}  // namespace
}  // namespace room_test
