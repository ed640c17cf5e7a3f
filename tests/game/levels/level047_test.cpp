// Room 47: the authored links can put every lightning out from the all-on start (the model's
// proof, and the hints on the taps that do it), then the towers with real taps: every switch and
// arc starts on with the hum looping, a tap switches its links, a second tap undoes it, and the
// last arc out locks the switches, stops the hum and slides the towers apart before the door opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/tap_hint.hpp"
#include "game/levels/level047/level047_button.hpp"
#include "game/levels/level047/level047_controller.hpp"
#include "game/levels/level047/level047_lighting.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level047::Level047Button;
using Game::Levels::Level047::Level047Controller;
using Game::Levels::Level047::Level047Lighting;

// The four hint names stand for the four taps of the solution, so a change to the links that
// alters the tap count has to change this list as well as the expected taps further down.
TEST(Level047TemplateTest, ASteampunkRoomWithOneHintPerTapThatPutsTheLightningOut) {
    ExpectRoomTemplate("templates/levels/level047.json", Game::LevelController::LevelType::Steampunk,
                       {"Tap1", "Tap2", "Tap3", "Tap4"});
}

class Level047Test : public RoomTest {
protected:
    int Level() const override { return 47; }
    // The order matters: an index here is also the switch number in the model's tap list, with 0
    // to 2 on the left tower and 3 to 5 on the right. Index 4, for example, is Right/Switch2.
    static constexpr const char* NAMES[] = {"Left/Switch1", "Left/Switch2", "Left/Switch3",
                                            "Right/Switch1", "Right/Switch2", "Right/Switch3"};
    Level047Controller& towers() { return RoomComponent<Level047Controller>("Towers"); }
    std::string Switch(int i) { return "Towers/" + std::string(NAMES[i]); }
    // Arcs count from 0 in the tests but from 1 in the scene, so arc(0) looks up Towers/Arc1.
    Level047Lighting& arc(int k) { return RoomComponent<Level047Lighting>("Towers/Arc" + std::to_string(k + 1)); }
    std::vector<bool> Arcs() {
        std::vector<bool> burning;
        for (int k = 0; k < 3; ++k) burning.push_back(arc(k).burning());
        return burning;
    }
};

TEST_F(Level047Test, AllOffIsReachableFromAllOnAndTheHintsCircleTheTapsThatGetThere) {
    const Game::Puzzles::LinkedTogglesModel model = towers().Model();
    EXPECT_TRUE(model.Problems().empty());
    // Ties the proof to the live room: the solution is worked out from AllOn, so the switches must
    // really start there.
    EXPECT_EQ(towers().State(), model.AllOn());
    const auto shortest = Game::Puzzles::Solve(model, model.AllOn());
    ASSERT_TRUE(shortest.solved);
    EXPECT_EQ(shortest.moves.size(), 4u) << Game::Puzzles::ToString(model, shortest.moves);
    const auto taps = model.TapsToSolve(model.AllOn());
    // Stops the test here when there is no solution, because the lines below dereference the
    // optional.
    ASSERT_TRUE(taps.has_value());
    EXPECT_EQ(*taps, (std::vector<int>{0, 1, 4, 5})) << "the links have full rank: this is the only way";
    for (size_t k = 0; k < taps->size(); ++k) {
        const std::string hint = "Tap" + std::to_string(k + 1);
        // Compares transform addresses, so the hint must point at that very switch: Tap3 goes with
        // the third entry, 4, and so with Right/Switch2.
        EXPECT_EQ(RoomComponent<Game::Hints::TapHint>("Hints/" + hint)._targetTransform.Get(), &Room(Switch((*taps)[k])).transform()) << hint;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(arc(k).speed(), 1.0f);
        EXPECT_LE(arc(k).speed(), 1.1f);
    }
}

TEST_F(Level047Test, TapsSwitchTheirLinksAndTheLastArcOutOpensTheTowers) {
    EXPECT_TRUE(towers().humming()) << "the hum loops from the start";
    EXPECT_EQ(Arcs(), (std::vector<bool>{true, true, true}));

    TapRoom(Switch(2));  // left 3 switches right 1 as well
    EXPECT_GE(Playing("Click"), 1);
    EXPECT_FALSE(RoomComponent<Level047Button>(Switch(2)).on());
    EXPECT_FALSE(RoomComponent<Level047Button>(Switch(3)).on());
    EXPECT_EQ(Arcs(), (std::vector<bool>{true, true, true})) << "each arc still has one switch on";
    // Also restores the all-on start, which the four solving taps below depend on.
    TapRoom(Switch(2));
    EXPECT_EQ(towers().State(), towers().Model().AllOn()) << "a second tap undoes the first";

    // Read before the solving taps, since the slide moves the tower away from this position.
    const float leftX = Room("Towers/Left").transform().localPosition().x;
    // Three of the four solving taps; the set has no substitute, so the towers must still be
    // unsolved and humming.
    for (int b : {0, 1, 4}) TapRoom(Switch(b));
    EXPECT_FALSE(towers().solved());
    EXPECT_TRUE(towers().humming());
    TapRoom(Switch(5));
    EXPECT_TRUE(towers().solved());
    EXPECT_EQ(Arcs(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(towers().humming()) << "the hum stops at success";
    EXPECT_GE(Playing("Creak"), 1);
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(RoomComponent<engine::Collider2D>(Switch(b)).enabled()) << NAMES[b];
    TapRoom(Switch(0));
    // Zero means every switch is off, so a tap that got through would show up as a nonzero state.
    EXPECT_EQ(towers().State(), 0u) << "locked switches take no taps";
    // Checked before the wait and again after it, which pins the room's completion to the end of
    // the slide and not to the last tap.
    EXPECT_NE(StateOf(47), 2);
    EXPECT_LT(Room("Towers/Left").transform().localPosition().x, leftX);
    Seconds(1.1f);
    EXPECT_NEAR(Room("Towers/Left").transform().localPosition().x, -3.0f, 1e-3f);
    EXPECT_NEAR(Room("Towers/Right").transform().localPosition().x, 3.0f, 1e-3f);
    EXPECT_EQ(StateOf(47), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
