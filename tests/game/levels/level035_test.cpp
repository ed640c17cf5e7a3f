// Room 35: the balls and the note. The snap rule by a table (0.3 or less from the zero returns to
// it) and the authored setting checked by the model; through real input: a dragged ball snaps to its
// stop with "Switch"; the note comes in from the bottle and goes away when tapped; the balls set as
// the note says lock and open the door, and not before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level035/level035_ball.hpp"
#include "game/levels/level035/level035_controller.hpp"
#include "game/levels/level035/level035_switch_model.hpp"
#include "game/levels/level035/level035_tip.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level035::Level035Ball;
using Game::Levels::Level035::Level035Controller;
using Game::Levels::Level035::Level035SwitchModel;
using Game::Levels::Level035::Level035Tip;

// The tests below look the same names up under "Hints/", so renaming a hint in the template means
// changing this list and those paths together.
TEST(Level035TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level035.json", Game::LevelController::LevelType::Pirate,
                       {"ShowNote", "SwitchBall1", "SwitchBall2", "SwitchBall3", "SwitchBall4"});
}

TEST(Level035SwitchTest, ABallLetGoWithinThreeTenthsOfItsZeroReturnsThere) {
    const float zero = Level035SwitchModel::ZERO_X;
    struct Case {
        float x, rest;
    };
    // The reach of the zero includes its edge: 0.3 to either side still returns, while 0.31
    // already goes to the stop on the side where the ball was let go. The last two rows are plain
    // positions far out on each side.
    for (const Case& c : std::vector<Case>{{zero, zero},
                                           {zero + 0.3f, zero},
                                           {zero - 0.3f, zero},
                                           {zero + 0.31f, Level035SwitchModel::RIGHT_X},
                                           {zero - 0.31f, Level035SwitchModel::LEFT_X},
                                           {0.654f, Level035SwitchModel::RIGHT_X},
                                           {-0.603f, Level035SwitchModel::LEFT_X}})
        EXPECT_FLOAT_EQ(Level035SwitchModel::SnapX(c.x), c.rest) << c.x;
    // Problems() has to reject a setting that leaves all balls at their zero, since the room would
    // then be solved without a move, and also a position that is none of the three stops, because
    // a ball never comes to rest there.
    EXPECT_FALSE(Level035SwitchModel({zero, zero}).Problems().empty()) << "nothing to do";
    EXPECT_FALSE(Level035SwitchModel({0.5f}).Problems().empty()) << "no stop there";
}

class Level035Test : public RoomTest {
protected:
    int Level() const override { return 35; }
    std::string Ball(int n) { return "Rack/Rail" + std::to_string(n) + "/Slot/Ball"; }
    float BallX(int n) { return Room(Ball(n)).transform().localPosition().x; }
    // The drag starts from where ball n lies now, so calls in a row build on each other. The wait
    // lets the snap finish before a test reads the position or drags again.
    void Slide(int n, float dx) {
        DragFrom(PointOf(Ball(n)), {dx, 0.0f}, 12);
        Seconds(0.4f);
    }
    Level035Controller& controller() { return RoomComponent<Level035Controller>("Rack"); }
};

// The search works on stop numbers, not on x positions, so StopOf first turns each ball's live
// position into its stop. The start must be unsolved and still lead to the setting.
TEST_F(Level035Test, TheAuthoredSettingIsReachableFromTheStart) {
    const Level035SwitchModel model = controller().Model();
    EXPECT_TRUE(model.Problems().empty());
    std::vector<int> start;
    for (float x : controller().Positions()) start.push_back(Level035SwitchModel::StopOf(x));
    EXPECT_FALSE(model.IsSolved(start));
    EXPECT_TRUE(Game::Puzzles::Solve(model, start).solved);
}

TEST_F(Level035Test, ADraggedBallSnapsToItsStopOrBackToItsZero) {
    struct Case {
        float dx, rest;
    };
    // The rows depend on their order, as each drag starts where the last one came to rest. The
    // ball goes from the zero to the right stop, stays there after -0.2, crosses to the left with
    // -1.0, and +0.5 from there ends close enough to the zero to rest on it.
    for (const Case& c : std::vector<Case>{{0.25f, Level035SwitchModel::ZERO_X},
                                           {0.6f, Level035SwitchModel::RIGHT_X},
                                           {-0.2f, Level035SwitchModel::RIGHT_X},   // 0.2 from the right stop: stays right
                                           {-1.0f, Level035SwitchModel::LEFT_X},
                                           {0.5f, Level035SwitchModel::ZERO_X}}) {
        Slide(2, c.dx);
        EXPECT_NEAR(BallX(2), c.rest, 1e-3f) << "by " << c.dx;
    }
    EXPECT_GE(Playing("Switch"), 1);
    // Ball 2 has been at its left stop on the way, but with the other balls unmoved that completes
    // nothing.
    EXPECT_FALSE(controller().completed());
}

TEST_F(Level035Test, TheNoteComesFromTheBottleAndGoesWhenTapped) {
    auto& note = RoomComponent<Level035Tip>("NoteHolder/Note");
    EXPECT_TRUE(note.resting());
    TapRoom("Bottle");
    EXPECT_GE(Playing("Paper"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/ShowNote").IsSolved());
    // The bottle takes no tap while the note is out; its collider comes back once the note rests
    // again.
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Bottle").enabled());
    Seconds(1.05f);
    // An assert, because the tap that sends the note away means nothing unless the note has fully
    // come in.
    ASSERT_TRUE(note.shown());
    EXPECT_NEAR(Room("NoteHolder/Note").transform().localPosition().y, 0.0f, 1e-3f);
    TapRoom("NoteHolder/Note");
    Seconds(1.05f);
    EXPECT_TRUE(note.resting());
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Bottle").enabled()) << "can be brought back";
}

TEST_F(Level035Test, TheBallsSetAsTheNoteSaysLockAndOpenTheDoor) {
    Slide(1, 0.6f);
    Slide(2, -0.6f);
    Slide(3, -0.6f);
    Slide(4, -0.6f);  // the wrong way
    EXPECT_FALSE(controller().completed());
    EXPECT_FALSE(room()->doorsOpening());
    // Ball 4 now lies at the left stop, so it needs a longer drag than the 0.6 of ball 1 to get
    // past the zero to the right. A wrong stop is not final: balls can be moved until all four are
    // right, here right, left, left, right.
    Slide(4, 1.4f);
    EXPECT_TRUE(controller().completed());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(35), 2);
    // Locking works by switching the ball's collider off, so it can't be dragged out of the
    // finished setting.
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Ball(1)).enabled()) << "locked";
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SwitchBall" + std::to_string(n)).IsSolved()) << n;
}

}  // namespace
}  // namespace room_test
