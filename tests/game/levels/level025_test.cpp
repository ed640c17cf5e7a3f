// Room 25: the authored dials and the stele's numbers against the shared zodiac panel rules, then
// the panel with a real finger: a dial snaps to the nearest twelfth and is tested only once the
// snap ends, a wrong setting leaves the panel open, closing keeps the dials, the pair counts in
// either order, and the solved panel leaves before the door opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level025/level025_controller.hpp"
#include "game/levels/level025/level025_zodiac.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level025::Level025Controller;
using Game::Levels::Level025::Level025Zodiac;

TEST(Level025TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level025.json", Game::LevelController::LevelType::Maya,
                       {"OpenStone", "SetDial1", "SetDial2", "SetDial3"});
}

class Level025Test : public RoomTest {
protected:
    int Level() const override { return 25; }
    Level025Controller& stone() { return RoomComponent<Level025Controller>("Stone"); }
    Game::Levels::SlidingPanel& panel() { return RoomComponent<Game::Levels::SlidingPanel>("Panel"); }
    std::string Dial(int i) { return "Panel/Field/Dial" + std::to_string(i + 1); }
    Level025Zodiac& dial(int i) { return RoomComponent<Level025Zodiac>(Dial(i)); }
    void OpenPanel() {
        TapRoom("Stone");
        Seconds(1.1f);
        ASSERT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Shown);
    }
    // Turns dial i by `degrees` (counter-clockwise positive) from its grip, 10 degrees a frame.
    void Turn(int i, float degrees, bool release = true) {
        const engine::Vec2 centre = Room(Dial(i)).transform().position().XY();
        const engine::Vec2 grip = Room(Dial(i) + "/Grip").transform().position().XY() - centre;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(degrees) / 10.0f)));
        auto at = [&](float a) {
            const float r = a * 3.14159265f / 180.0f;
            return centre + engine::Vec2{grip.x * std::cos(r) - grip.y * std::sin(r), grip.x * std::sin(r) + grip.y * std::cos(r)};
        };
        PressAt(at(0));
        for (int s = 1; s <= steps; ++s) MoveTo(at(degrees * static_cast<float>(s) / static_cast<float>(steps)));
        if (release) ReleaseAt(at(degrees));
    }
    // Turns dial i the short way onto `value` (plus `off` degrees) and lets go.
    void TurnTo(int i, int value, float off = 0) {
        float delta = std::fmod(value * 30.0f + off - dial(i).ownAngle() + 540.0f, 360.0f) - 180.0f;
        Turn(i, delta);
    }
};

TEST_F(Level025Test, TheAuthoredDialsAreNotSolvedAtTheStartAndTheirRulesCanBeMet) {
    const auto model = stone().Model();
    EXPECT_TRUE(model.Problems().empty());
    EXPECT_EQ(dial(0).requiredValue, 4) << "the number on the stele's clay frame";
    const auto start = stone().Values();
    ASSERT_EQ(start.size(), 3u);
    EXPECT_FALSE(model.IsSolved(start));
    const auto result = Game::Puzzles::Solve(model, start);
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 3u) << "one turn per dial: " << Game::Puzzles::ToString(model, result.moves);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dial(i).limitRotation) << Dial(i);
}

TEST_F(Level025Test, DialsSnapToTheNearestTwelfthAndAreTestedOnlyOnceTheSnapEnds) {
    OpenPanel();
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenStone").IsSolved());
    TurnTo(0, 4, 13);  // 133 degrees: nearer 4 than 5
    EXPECT_TRUE(dial(0).snapping());
    Seconds(0.35f);
    EXPECT_NEAR(dial(0).ownAngle(), 120.0f, 0.05f);
    EXPECT_EQ(dial(0).GetValue(), 4);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SetDial1").IsSolved());

    // The pair on its numbers: a press during the last snap stops it, and nothing counts until the
    // snap after the release has ended.
    TurnTo(1, 10);
    Seconds(0.35f);
    TurnTo(2, 7);
    Turn(2, 0.0f, false);
    EXPECT_FALSE(stone().completed());
    ReleaseAt(Room(Dial(2) + "/Grip").transform().position().XY());
    Seconds(0.1f);
    EXPECT_FALSE(stone().completed()) << "still snapping";
    Seconds(0.3f);
    EXPECT_TRUE(stone().completed()) << "10 and 7: either order";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dial(i).enabled()) << Dial(i);
    EXPECT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Hiding);
    EXPECT_NE(StateOf(25), 2);
    Seconds(1.1f);
    EXPECT_EQ(StateOf(25), 2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Stone").enabled()) << "a solved panel leaves for good";
}

TEST_F(Level025Test, AWrongSettingLeavesThePanelOpenAndClosingKeepsTheDials) {
    OpenPanel();
    TurnTo(0, 5);  // the clay dial wants 4
    TurnTo(1, 7);
    TurnTo(2, 10);
    Seconds(0.4f);
    EXPECT_FALSE(stone().completed());
    EXPECT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Shown);
    TurnTo(2, 7);  // both jade dials on 7: not the pair
    Seconds(0.4f);
    EXPECT_FALSE(stone().completed());

    TapRoom("Panel/Field/Close");
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Rest);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Stone").enabled());
    OpenPanel();
    EXPECT_EQ(stone().Values(), (std::vector<int>{5, 7, 7})) << "the dials kept their angles";
    TurnTo(2, 10);
    TurnTo(0, 4);
    Seconds(0.4f);
    EXPECT_TRUE(stone().completed());
}

}  // namespace
}  // namespace room_test
