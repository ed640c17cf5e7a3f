// Room 13: three boards across the wall niche, each slid along its own direction to its required
// end, where it locks and drops out of the way; only with all three gone can the bell chain inside
// be pulled, and room 2's chain opens the door.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level002/level002_chain.hpp"
#include "game/levels/level013/level013_board.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

TEST(Level013TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level013.json", Game::LevelController::LevelType::Egypt,
                       {"SlideBoard1", "SlideBoard2", "SlideBoard3", "PullChain"});
}

using Game::Behaviours::DragBehaviour;
using Game::Levels::Level002::Level002Chain;
using Game::Levels::Level013::Level013Board;

class Level013Test : public RoomTest {
protected:
    int Level() const override { return 13; }
    Level013Board& Board(int number) { return RoomComponent<Level013Board>("Board" + std::to_string(number)); }
    engine::Vec3 Where(int number) { return Room("Board" + std::to_string(number)).transform().localPosition(); }
    // The way board `number` has to go to reach its required end, by `length` units.
    engine::Vec2 Towards(int number, float length) {
        switch (Board(number).requiredPosition) {
            case DragBehaviour::Position::Left: return {-length, 0};
            case DragBehaviour::Position::Right: return {length, 0};
            case DragBehaviour::Position::Bottom: return {0, -length};
            default: return {0, length};
        }
    }
    float Span(int number) {
        const Level013Board& board = Board(number);
        const engine::Vec2 limits =
            board.dragDirection == DragBehaviour::Direction::Horizontal ? board.horizontalLimits : board.verticalLimits;
        return limits.y - limits.x;
    }
    // Where a finger takes the board: sideways boards beside the upright one that crosses them.
    engine::Vec2 GripOf(int number) {
        const bool sideways = Board(number).dragDirection == DragBehaviour::Direction::Horizontal;
        return PointOf("Board" + std::to_string(number)) + (sideways ? engine::Vec2{0.7f, 0} : engine::Vec2{0, 0.8f});
    }
    void PullChain() { DragFrom(PointOf("Chain"), {0, -0.8f}, 10); }
};

TEST_F(Level013Test, EveryBoardCanReachItsRequiredEndAlongItsOwnDirection) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const Level013Board& board = Board(number);
        const bool sideways = board.dragDirection == DragBehaviour::Direction::Horizontal;
        const bool endIsSideways = board.requiredPosition == DragBehaviour::Position::Left ||
                                   board.requiredPosition == DragBehaviour::Position::Right;
        EXPECT_EQ(sideways, endIsSideways) << "the required end lies on the axis the board slides along";
        EXPECT_GT(Span(number), 2 * board.deltaPosition) << "it starts away from its end";
        EXPECT_FALSE(board.AtRequiredEnd());
        EXPECT_NE(board.parentCollider.Get(), nullptr);
    }
}

TEST_F(Level013Test, ABoardPushedTheWrongWayOrLetGoHalfWayStaysUnlocked) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const engine::Vec3 start = Where(number);
        // Against its end: it is already at the other end of its range and does not move.
        DragFrom(GripOf(number), Towards(number, -1.0f), 8);
        EXPECT_NEAR(Where(number).x, start.x, 1e-3f);
        EXPECT_NEAR(Where(number).y, start.y, 1e-3f);
        // Half-way: it stays where it was let go and keeps blocking the niche.
        DragFrom(GripOf(number), Towards(number, Span(number) * 0.5f), 8);
        Seconds(0.4f);
        EXPECT_FALSE(Board(number).locked());
        EXPECT_TRUE(Board(number).parentCollider->enabled());
        // Back to the start for the next board's turn.
        DragFrom(GripOf(number), Towards(number, -Span(number)), 8);
    }
    PullChain();
    EXPECT_FALSE(RoomComponent<Level002Chain>("Chain").pulled()) << "the boards still cover the chain";
}

TEST_F(Level013Test, TheChainStaysOutOfReachUntilTheLastBoardIsGone) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        DragFrom(GripOf(number), Towards(number, Span(number) + 0.3f), 10);
        EXPECT_TRUE(Board(number).locked());
        EXPECT_FALSE(Board(number).enabled());
        EXPECT_FALSE(Board(number).parentCollider->enabled());
        EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SlideBoard" + std::to_string(number)).IsSolved());
        Seconds(0.35f);
        EXPECT_NEAR(Where(number).x, Board(number).targetX, 1e-3f);
        EXPECT_NEAR(Where(number).y, Board(number).targetY, 1e-3f);
        if (number < 3) {
            PullChain();
            EXPECT_FALSE(RoomComponent<Level002Chain>("Chain").pulled());
        }
    }
    PullChain();
    EXPECT_TRUE(RoomComponent<Level002Chain>("Chain").pulled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullChain").IsSolved());
    Seconds(1.05f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(13), 2);
}

}  // namespace
}  // namespace room_test
