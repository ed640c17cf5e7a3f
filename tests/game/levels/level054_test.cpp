// Room 54: the crank opens the lock's panel ("Show"), which closes unsolved ("Hide") and opens
// again from the lock without the crank; the picks are tested only once a snap ends, never while
// held; 3 and 7 in either order send the panel away, and the door's lock drops and fades before
// the door opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level054/level054_controller.hpp"
#include "game/levels/level054/level054_pick.hpp"
#include "game/puzzles/twelve_step_dial.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::SlidingPanel;
using Game::Levels::Level054::Level054Controller;
using Game::Levels::Level054::Level054Pick;

TEST(Level054TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level054.json", Game::LevelController::LevelType::DaVinci,
                       {"TakeCrank", "OpenLock", "SetPick1", "SetPick2"});
}

class Level054Test : public RoomTest {
protected:
    int Level() const override { return 54; }
    Level054Controller& controller() { return RoomComponent<Level054Controller>("Controller"); }
    SlidingPanel& panel() { return RoomComponent<SlidingPanel>("Panel"); }
    void OpenWithCrank() {
        TapRoom("Crank");
        Seconds(2.0f);
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("DoorLock");
        Seconds(1.1f);
    }
    // Turns pick `name` anticlockwise by `degrees` with the finger on its grip; lets go unless `hold`.
    void TurnPick(const std::string& name, float degrees, bool hold = false) {
        const engine::Vec2 centre = Room("Panel/Field/" + name).transform().position().XY();
        const engine::Vec2 grip = Room("Panel/Field/" + name + "/Grip").transform().position().XY();
        const engine::Vec2 arm = grip - centre;
        PressAt(grip);
        const int steps = 12;
        engine::Vec2 at = grip;
        for (int i = 1; i <= steps; ++i) {
            const float a = degrees * static_cast<float>(i) / steps * 3.14159265f / 180.0f;
            at = centre + engine::Vec2{arm.x * std::cos(a) - arm.y * std::sin(a), arm.x * std::sin(a) + arm.y * std::cos(a)};
            MoveTo(at);
        }
        if (!hold) ReleaseAt(at);
    }
    int Value(const std::string& name) { return Game::Puzzles::SnappedValue(RoomComponent<Level054Pick>("Panel/Field/" + name).ownAngle()); }
};

TEST_F(Level054Test, TheCrankOpensThePanelWhichClosesAndOpensAgainWithoutIt) {
    TapRoom("DoorLock");
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Rest) << "no crank yet";
    OpenWithCrank();
    EXPECT_EQ(panel().state(), SlidingPanel::State::Shown);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenLock").IsSolved());
    TurnPick("Pick1", 90.0f);
    Seconds(0.4f);
    EXPECT_EQ(Value("Pick1"), 3);
    TapRoom("Panel/Field/Close");
    EXPECT_GE(Playing("Hide"), 1);
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Rest);
    TapRoom("DoorLock");
    EXPECT_GE(Playing("Show"), 1);
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Shown) << "the crank is in the lock already";
    EXPECT_EQ(Value("Pick1"), 3) << "the picks keep their places";
}

// Pick 1 turned `first` degrees anticlockwise (from 0), pick 2 `second` (from 150, held onto its
// place before it is let go): the lock is tested only once the last snap has ended.
class Level054OrderTest : public Level054Test, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(Level054OrderTest, PicksCountOnlyOnceTheirSnapEndsAndEitherOrderOpens) {
    OpenWithCrank();
    const auto [first, second] = GetParam();
    TurnPick("Pick1", first);
    Seconds(0.4f);
    TurnPick("Pick2", second, true);  // onto its place, still held
    Seconds(0.5f);
    EXPECT_FALSE(controller().completed()) << "a held pick is not tested";
    ReleaseAt(Room("Panel/Field/Pick2/Grip").transform().position().XY());
    Seconds(0.2f);
    EXPECT_FALSE(controller().completed()) << "still snapping";
    Seconds(0.2f);
    ASSERT_TRUE(controller().completed()) << Value("Pick1") << " and " << Value("Pick2");
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SetPick2").IsSolved());
    EXPECT_GE(Playing("Hide"), 1);
    Seconds(1.05f);  // the panel has gone
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_FALSE(room()->doorsOpening()) << "the lock is still dropping";
    Seconds(1.05f);
    EXPECT_FALSE(Room("DoorLock").activeSelf());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(54), 2);
}

// 3 and 7, then 7 and 3.
INSTANTIATE_TEST_SUITE_P(EitherOrder, Level054OrderTest, ::testing::Values(std::pair{90.0f, 60.0f}, std::pair{210.0f, -60.0f}));

}  // namespace
}  // namespace room_test
