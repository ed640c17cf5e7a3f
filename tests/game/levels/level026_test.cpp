// Room 26 through real input: the knob steers the chosen piece and stops at the box's edge, the
// arrows choose the piece (wrapping both ways) and show the choice by tint, depth and mark size,
// every piece can be steered off the digit it hides, and the slab's keypad opens the door only with
// the code carved in the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level026/level026_box.hpp"
#include "game/levels/level026/level026_keyboard.hpp"
#include "game/levels/level026/level026_roll_button.hpp"
#include "game/puzzles/symbol_wheels.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level026::Level026Keyboard;
using Game::Levels::Level026::Level026RollButton;
using Game::Puzzles::JoystickBox;

TEST(Level026TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level026.json", Game::LevelController::LevelType::Maya,
                       {"SteerPiece", "ChoosePiece", "EnterCode"});
}

// PIECES and MARKS share one order, and it is the order of GetTargetIndex: 0 is the disc, 1 the
// square, 2 the triangle. ExpectChosen uses one index for all three, so a change of order here
// must be made in both lists.
const std::vector<std::string> PIECES = {"Box/Pieces/Disc", "Box/Pieces/Square", "Box/Pieces/Triangle"};
const std::vector<std::string> MARKS = {"Box/Marks/Disc", "Box/Marks/Square", "Box/Marks/Triangle"};

class Level026Test : public RoomTest {
protected:
    int Level() const override { return 26; }
    Level026RollButton& knob() { return RoomComponent<Level026RollButton>("Controls/Knob"); }
    engine::Vec3 Local(const std::string& path) { return Room(path).transform().localPosition(); }
    // Holds the knob pulled by `offset` for `frames` frames, then lets go.
    void Steer(engine::Vec2 offset, int frames) {
        // The point is read before the drag moves the knob, so the release happens where the
        // finger is, not where the knob has stopped.
        const engine::Vec2 at = PointOf("Controls/Knob");
        DragFrom(at, offset, 4, false);
        // The piece moves on every frame the knob is held, so the frame count sets the distance:
        // 20 frames at 0.025 a frame are about 0.5 units, plus what the drag itself adds.
        Frames(frames);
        ReleaseAt(at + offset);
    }
    // Goes through all three pieces, not just the chosen one, so a piece that keeps its tint,
    // depth or mark size after losing the choice fails as well.
    void ExpectChosen(int index) {
        EXPECT_EQ(knob().GetTargetIndex(), index);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(PIECES[static_cast<std::size_t>(i)]);
            const bool chosen = i == index;
            EXPECT_NEAR(Local(PIECES[static_cast<std::size_t>(i)]).z, chosen ? -0.4f : -0.1f, 1e-5f);
            EXPECT_EQ(RoomComponent<engine::SpriteRenderer>(PIECES[static_cast<std::size_t>(i)]).color(),
                      chosen ? knob().selectedColor : knob().deselectedColor);
            EXPECT_NEAR(Room(MARKS[static_cast<std::size_t>(i)]).transform().localScale().x, chosen ? 1.5f : 1.0f, 1e-5f);
        }
    }
};

TEST_F(Level026Test, AKnobPulledFarStaysOnItsRadiusAndSteersThePieceUntilTheEdge) {
    const engine::Vec3 rest = Local("Controls/Knob");
    const engine::Vec2 at = PointOf("Controls/Knob");
    const engine::Vec2 piece = Local(PIECES[0]).XY();
    DragFrom(at, {2.0f, 0}, 4, false);
    EXPECT_NEAR((Local("Controls/Knob").XY() - rest.XY()).Length(), 0.5f, 1e-3f) << "held 2 units away";
    EXPECT_NEAR(knob().step().x, 0.025f, 1e-4f);
    // Read after the drag, since the piece may already have moved while the knob was being pulled
    // out.
    const float before = Local(PIECES[0]).x;
    Frames(10);
    EXPECT_NEAR(Local(PIECES[0]).x - before, 0.25f, 1e-3f) << "0.025 a frame";
    EXPECT_NEAR(Local(PIECES[0]).y, piece.y, 1e-4f);
    // At 0.025 a frame, 120 frames would carry the piece 3 units further, so it is the edge that
    // stops it.
    Frames(120);
    EXPECT_NEAR(Local(PIECES[0]).x, JoystickBox::PIECE_MAX_X, 1e-4f) << "kept inside the box";
    ReleaseAt(at + engine::Vec2{2.0f, 0});
    EXPECT_NEAR(Local("Controls/Knob").x, rest.x, 1e-5f);
    EXPECT_NEAR(Local("Controls/Knob").y, rest.y, 1e-5f);
    const engine::Vec3 stopped = Local(PIECES[0]);
    Frames(20);
    // Compared exactly, without a tolerance: after the release not even a tiny drift is allowed.
    EXPECT_EQ(Local(PIECES[0]).x, stopped.x) << "let go, the piece stays where it is";
    EXPECT_NEAR(Local(PIECES[1]).x, 0.0f, 1e-5f) << "only the chosen piece moves";
}

TEST_F(Level026Test, TheArrowsChooseThePieceWrappingBothWays) {
    ExpectChosen(0);
    struct Step {
        const char* button;
        int chosen;
    };
    // From piece 0 the choice runs 2, 1, 2, 0, 1. The first step wraps below 0 and the fourth
    // wraps above 2, and the last leaves the square chosen for the steering below.
    const Step steps[] = {{"Controls/SwitchLeft", 2}, {"Controls/SwitchLeft", 1}, {"Controls/SwitchRight", 2},
                          {"Controls/SwitchRight", 0}, {"Controls/SwitchRight", 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        TapRoom(step.button);
        EXPECT_GE(Playing("Switch"), 1);
        ExpectChosen(step.chosen);
    }
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/ChoosePiece").IsSolved());
    // The chosen piece is the one that moves.
    const float square = Local(PIECES[1]).y;
    Steer({0, -2.0f}, 20);
    EXPECT_LT(Local(PIECES[1]).y, square - 0.4f);
    // The disc was never steered in this test, so it must still be at its starting height of 0.3.
    EXPECT_NEAR(Local(PIECES[0]).y, 0.3f, 1e-5f);
}

TEST_F(Level026Test, EveryPieceCanBeSteeredOffTheDigitItHides) {
    // The pieces start on the three carved digits.
    std::vector<engine::Vec2> digits;
    // The positions are kept before any steering, because the pieces' starting points stand in for
    // the digits, and they are lost once the pieces move.
    for (const std::string& piece : PIECES) digits.push_back(Local(piece).XY());
    auto& hint = RoomComponent<Game::Hints::HintAdapter>("Hints/SteerPiece");
    for (int i = 0; i < 3; ++i) {
        // The disc is chosen at the start, so only the second and third rounds need the arrow,
        // which goes from 0 to 1 to 2.
        if (i > 0) TapRoom("Controls/SwitchRight");
        // 80 frames at 0.025 a frame are 2 units, enough to bring each piece down to the lower
        // edge.
        Steer({0, -2.0f}, 80);
        if (i == 0) {
            EXPECT_TRUE(hint.IsSolved());
        }
    }
    for (const std::string& piece : PIECES) {
        SCOPED_TRACE(piece);
        EXPECT_NEAR(Local(piece).y, JoystickBox::PIECE_MIN_Y, 1e-4f);
        // Each piece is held against all three digits, as one that has left its own could still
        // cover another. Only the height is compared, so the result does not depend on where along
        // the edge a piece ends.
        for (const engine::Vec2 digit : digits)
            EXPECT_GE(std::abs(Local(piece).y - digit.y), 0.96f) << "the piece still hides a digit";
    }
}

TEST_F(Level026Test, TheSlabsKeypadOpensTheDoorOnlyWithTheCarvedCode) {
    auto& slab = RoomComponent<Level026Keyboard>("Slab");
    auto* pad = room()->gameObject().GetComponentInChildren<Game::Components::KeyboardController>(true);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->validPassword, "472");
    // The key's path is built from the character, so '4' taps Keyboard(Clone)/Key4. The keypad has
    // to be in place before this is called.
    auto typeCode = [&](const std::string& code) {
        for (char c : code) TapRoom(std::string("Keyboard(Clone)/Key") + c);
    };

    TapRoom("Slab");
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Slab").enabled()) << "no second tap while the keypad is shown";
    Seconds(1.1f);
    // The same digits as the right code in reverse, which shows that their order counts.
    typeCode("274");
    EXPECT_TRUE(pad->locked()) << "a wrong code";
    // The wrong code has locked the pad, so the test waits before it taps Close.
    Seconds(2.5f);
    TapRoom("Keyboard(Clone)/Close");
    Seconds(1.2f);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Slab").enabled()) << "the hidden keypad can be called again";
    EXPECT_EQ(StateOf(26), 1);

    // A second call after a failed try: the wrong code must not spoil the right one.
    TapRoom("Slab");
    Seconds(1.1f);
    typeCode("472");
    Seconds(0.6f);  // the keypad starts to fly away: success
    EXPECT_TRUE(slab.opened());
    EXPECT_EQ(StateOf(26), 2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/EnterCode").IsSolved());
    // Together with the 0.6 s above, the slab has had 1.7 s since the last key to rise to its
    // final height.
    Seconds(1.1f);
    EXPECT_NEAR(Local("Slab").y, Level026Keyboard::RAISED_Y, 1e-3f);
    EXPECT_FALSE(slab.enabled());
}

}  // namespace
}  // namespace room_test
