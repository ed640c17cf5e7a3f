// Symbol windows and the joystick box.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/puzzles/search.hpp"
#include "game/puzzles/symbol_wheels.hpp"

namespace {

using namespace Game::Puzzles;

// Turns symbol windows by single steps and moves the joystick's knob, piece and selector. A window
// is given as its number of symbols, the start symbol and the required one, and the wheels are
// solved when each window shows its required symbol. In the joystick box a drag becomes a limited
// knob offset, the offset becomes a step, and the step moves the piece within its range.
TEST(SymbolWheelsTest, TheButtonsWrapRoundTheWheel) {
    const SymbolWheelsModel wheels({{4, 3, 0}, {4, 0, 0}});
    const auto s = wheels.StartState();
    EXPECT_EQ(wheels.Apply(s, {0, true})[0], 0) << "symbol 3 of four turned left shows symbol 0";
    EXPECT_EQ(wheels.Apply(s, {1, false})[1], 3) << "symbol 0 turned right shows symbol 3";
    EXPECT_TRUE(wheels.IsSolved(wheels.Apply(s, {0, true}))) << "a window already right does not hold up the test";
}

TEST(SymbolWheelsTest, TheShortestWayTurnsEachWindowTheNearerWay) {
    const SymbolWheelsModel wheels({{6, 0, 2}, {6, 0, 5}, {5, 4, 4}});
    ASSERT_TRUE(wheels.Problems().empty());
    const auto result = Solve(wheels, wheels.StartState());
    ASSERT_TRUE(result.solved);
    // Window 0 goes 0, 1, 2 by two left turns instead of four right ones, window 1 goes from 0 to
    // 5 by one right turn, and window 2 already fits.
    EXPECT_EQ(result.moves.size(), 2u + 1u) << ToString(wheels, result.moves);
    for (std::uint64_t seed = 1; seed <= 5; ++seed) EXPECT_TRUE(Solve(wheels, wheels.Scramble(seed, 10)).solved);
    // A window without symbols gets that one message and no range messages, while a bad start and
    // a bad required symbol are both reported.
    EXPECT_EQ(SymbolWheelsModel({{0, 0, 0}, {3, 3, -1}}).Problems(),
              (std::vector<std::string>{"window 0: no symbols", "window 1: start symbol 3 is not one of 0..2",
                                        "window 1: required symbol -1 is not one of 0..2"}));
}

TEST(JoystickBoxTest, TheKnobStaysWithinItsRadiusAndSteersThePieceUntilTheEdge) {
    const engine::Vec2 knob = JoystickBox::KnobOffset({2, 0});
    EXPECT_FLOAT_EQ(knob.x, 0.5f) << "dragged 2 units away it stays 0.5 from its rest";
    EXPECT_FLOAT_EQ(knob.y, 0.0f);
    const engine::Vec2 near = JoystickBox::KnobOffset({0.3f, -0.1f});
    EXPECT_FLOAT_EQ(near.x, 0.3f);
    EXPECT_FLOAT_EQ(near.y, -0.1f);
    EXPECT_FLOAT_EQ(JoystickBox::KnobOffset({3, 4}).Length(), 0.5f);
    // NaN compares false with every number, so a check for "too far" alone would let it through.
    EXPECT_EQ(JoystickBox::KnobOffset({std::numeric_limits<float>::quiet_NaN(), 0}), (engine::Vec2{}));

    const engine::Vec2 step = JoystickBox::PieceStep(knob);
    EXPECT_FLOAT_EQ(step.x, 0.025f) << "0.025 units per frame";
    engine::Vec2 piece{1.4f, 0.0f};
    piece = JoystickBox::MovePiece(piece, step);
    EXPECT_FLOAT_EQ(piece.x, 1.425f);
    // Unlimited, 100 steps of 0.025 would carry the piece from 1.425 to 3.925.
    for (int frame = 0; frame < 100; ++frame) piece = JoystickBox::MovePiece(piece, step);
    EXPECT_FLOAT_EQ(piece.x, 1.5f) << "stopped at the edge of its range";
    EXPECT_FLOAT_EQ(JoystickBox::MovePiece({0, 0.59f}, {0, 1}).y, 0.6f);
    EXPECT_FLOAT_EQ(JoystickBox::MovePiece({0, -1.19f}, {0, -1}).y, -1.2f);
}

TEST(JoystickBoxTest, TheSelectorWrapsBothWays) {
    // In C++ (0 - 1) % 3 is -1, so a plain remainder would not wrap to 2.
    EXPECT_EQ(JoystickBox::Previous(0, 3), 2) << "left from the first chooses the third";
    EXPECT_EQ(JoystickBox::Next(2, 3), 0);
    EXPECT_EQ(JoystickBox::Next(0, 3), 1);
    EXPECT_EQ(JoystickBox::Previous(0, 0), 0) << "no pieces: nothing to choose";
}

}  // namespace
