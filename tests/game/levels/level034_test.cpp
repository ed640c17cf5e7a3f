// Room 34: the safe dial. The turn rule by a table and the authored turns proved enterable by the
// model; through real input: each drag adds up its signed turn, a right release moves the pointer
// one notch with "Latch", a wrong one changes nothing and the next release is compared with the same
// required turn, the dial always turns back to 0, and the last turn opens the door at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level034/level034_safe_dial_model.hpp"
#include "game/levels/level034/level034_wheel.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level034::Level034SafeDialModel;
using Game::Levels::Level034::Level034Wheel;

TEST(Level034TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level034.json", Game::LevelController::LevelType::Pirate,
                       {"Turn1", "Turn2", "Turn3"});
}

TEST(Level034ModelTest, ATurnCountsWithinThirtyDegreesAndAWrongOneKeepsTheProgress) {
    const Level034SafeDialModel model({90, -180, 270});
    struct Case {
        int entered;
        float turn;
        int after;
    };
    for (const Case& c : std::vector<Case>{{0, 90, 1}, {0, 119, 1}, {0, 61, 1}, {0, 125, 0}, {0, -90, 0},
                                           {1, -180, 2}, {1, 180, 1}, {1, 0, 1}, {2, 250, 3}, {3, 270, 3}})
        EXPECT_EQ(model.Apply(c.entered, c.turn), c.after) << c.turn << " after " << c.entered;
    EXPECT_FALSE(Level034SafeDialModel({20}).Problems().empty()) << "a turn too small to tell from none";
    EXPECT_FALSE(Level034SafeDialModel({}).Problems().empty());
}

class Level034Test : public RoomTest {
protected:
    int Level() const override { return 34; }
    Level034Wheel& wheel() { return RoomComponent<Level034Wheel>("Dial"); }
    // Drags the dial from its top by `degrees` (clockwise positive) over `seconds`; held or let go.
    void Turn(float degrees, float seconds = 1.0f, bool release = true) {
        const engine::Vec2 centre = PointOf("Dial");
        const float radius = 0.6f;
        const int steps = static_cast<int>(seconds * 60.0f);
        PressAt(centre + engine::Vec2{0.0f, radius});
        engine::Vec2 at{};
        for (int i = 1; i <= steps; ++i) {
            const float a = 1.5707964f - degrees * 3.1415927f / 180.0f * static_cast<float>(i) / static_cast<float>(steps);
            at = centre + engine::Vec2{radius * std::cos(a), radius * std::sin(a)};
            MoveTo(at);
        }
        if (release) ReleaseAt(at);
    }
    float PointerX() { return Room("Pointer").transform().localPosition().x; }
};

TEST_F(Level034Test, TheAuthoredTurnsCanBeEnteredAndEachMovesThePointerOneNotch) {
    const auto found = Game::Puzzles::Solve(wheel().Model(), 0);
    ASSERT_TRUE(found.solved);
    EXPECT_EQ(found.moves.size(), wheel().requiredAngles.size());
    EXPECT_TRUE(wheel().Model().Problems().empty());

    Turn(90.0f, 0.8f, false);
    EXPECT_NEAR(wheel().turn(), 90.0f, 3.0f) << "clockwise counts positive";
    ReleaseAt(PointOf("Dial") + engine::Vec2{0.6f, 0.0f});
    EXPECT_EQ(wheel().entered(), 1);
    EXPECT_GE(Playing("Latch"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/Turn1").IsSolved());
    Seconds(1.05f);
    EXPECT_NEAR(PointerX(), wheel().pointerPositions[0], 1e-3f);
    EXPECT_NEAR(std::fabs(wheel().GetNormalizedAngle()), 0.0f, 0.5f) << "turned back to 0";
}

TEST_F(Level034Test, AWrongTurnKeepsTheProgressAndTheNextIsComparedWithTheSameOne) {
    Turn(90.0f, 0.8f);
    Seconds(1.1f);  // the pointer has reached its notch
    ASSERT_EQ(wheel().entered(), 1);
    const float pointer = PointerX();
    for (float wrong : {-90.0f, 180.0f, 360.0f}) {  // the half turn the wrong way, too short, too far
        Turn(wrong, 1.2f);
        EXPECT_EQ(wheel().entered(), 1) << wrong;
        Seconds(0.6f);
        EXPECT_NEAR(std::fabs(wheel().GetNormalizedAngle()), 0.0f, 0.5f) << "springs back after " << wrong;
        EXPECT_NEAR(PointerX(), pointer, 1e-3f);
    }
    Turn(-180.0f, 1.0f);
    EXPECT_EQ(wheel().entered(), 2) << "the second turn is still the one asked for";
    Seconds(0.6f);
    EXPECT_FALSE(room()->doorsOpening());
    Turn(270.0f, 1.2f);
    EXPECT_EQ(wheel().entered(), 3);
    EXPECT_TRUE(room()->doorsOpening()) << "at once";
    EXPECT_EQ(StateOf(34), 2);
}

TEST_F(Level034Test, TheDialTakesNoDragWhileItTurnsBack) {
    Turn(45.0f, 0.5f);
    EXPECT_TRUE(wheel().returning());
    Turn(90.0f, 0.3f);  // starts before the dial is back: ignored
    EXPECT_EQ(wheel().entered(), 0);
}

}  // namespace
}  // namespace room_test
