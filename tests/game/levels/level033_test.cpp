// Room 33: signals tuned on the slide-in panel. The tuning rule by a table (borders, tolerance), the
// authored panel proved solvable from its start by the model; through real input: a signal moves
// one unit a second only while its button is held, with "Tune" sounding meanwhile; the panel closed
// mid-way keeps the signals; every signal in tune disables the buttons, plays "Complete", shrinks
// and sinks the panel after a second and then opens the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level033/level033_button.hpp"
#include "game/levels/level033/level033_controller.hpp"
#include "game/levels/level033/level033_signal.hpp"
#include "game/levels/level033/level033_tuning_model.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level033::Level033Button;
using Game::Levels::Level033::Level033Controller;
using Game::Levels::Level033::Level033Signal;
using Game::Levels::Level033::Level033TuningModel;

TEST(Level033TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level033.json", Game::LevelController::LevelType::Pirate,
                       {"OpenCabinet", "TuneSignals"});
}

TEST(Level033TuningTest, MovesStayWithinTheBordersAndTuneWithinATenth) {
    // The fields are left border, right border and required place, so this signal travels from
    // -2.5 to 2.5 and is in tune around 1.5.
    const Level033TuningModel::Signal signal{-2.5f, 2.5f, 1.5f};
    struct Case {
        float from, delta, to;
    };
    // A move that would overshoot is cut at the border rather than refused: 2.3 + 1.0 gives 3.3
    // and lands on 2.5, -2.4 - 0.5 gives -2.9 and lands on -2.5.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f, 1.0f}, {2.3f, 1.0f, 2.5f}, {-2.4f, -0.5f, -2.5f}, {1.0f, 0.0f, 1.0f}})
        EXPECT_FLOAT_EQ(Level033TuningModel::Moved(signal, c.from, c.delta), c.to) << c.from << " by " << c.delta;
    struct Tune {
        float at;
        bool inTune;
    };
    // The edge of the tolerance counts as in tune. In float, 1.6 - 1.5 comes out slightly above
    // 0.1, so a bare comparison with 0.1f would fail the third row.
    for (const Tune& t : std::vector<Tune>{{1.5f, true}, {1.41f, true}, {1.6f, true}, {1.38f, false}, {1.65f, false}})
        EXPECT_EQ(Level033TuningModel::InTune(signal, t.at), t.inTune) << t.at;
    EXPECT_FALSE(Level033TuningModel({{-1, 1, 2}}).Problems().empty()) << "a required place beyond the border";
}

class Level033Test : public RoomTest {
protected:
    int Level() const override { return 33; }
    Level033Controller& controller() { return RoomComponent<Level033Controller>("Cabinet"); }
    // The local position is measured inside the row, so the panel sliding in or out does not
    // change it.
    float SignalX(const std::string& row) { return Room("Panel/Field/" + row + "/Signal").transform().localPosition().x; }
    void OpenPanel() {
        TapRoom("Cabinet");
        // The slide has to finish first, because Hold and the tests read a button's place once and
        // press there.
        Seconds(1.2f);
    }
    // At one unit a second, the seconds held are also the distance moved, unless a border stops
    // the signal.
    void Hold(const std::string& button, float seconds) {
        const engine::Vec2 at = PointOf("Panel/Field/" + button);
        PressAt(at);
        Seconds(seconds);
        ReleaseAt(at);
    }
};

TEST_F(Level033Test, TheAuthoredPanelStartsOutOfTuneAndCanBeTuned) {
    const Level033TuningModel model = controller().Model();
    EXPECT_TRUE(model.Problems().empty());
    const auto start = model.StateOf(controller().Positions());
    EXPECT_FALSE(model.IsSolved(start));
    // The estimate guiding the search adds up the whole steps each signal is from its goal, less
    // two: 5 steps away counts 3, and 2 or fewer count 0.
    const auto found = Game::Puzzles::SolveGuided(model, start, [&](const Level033TuningModel::State& s) {
        int far = 0;
        const auto goal = model.SolvedState();
        for (std::size_t i = 0; i < s.size(); ++i) far += std::abs(s[i] - goal[i]) > 2 ? std::abs(s[i] - goal[i]) - 2 : 0;
        return far;
    });
    EXPECT_TRUE(found.solved);
}

TEST_F(Level033Test, ASignalMovesOnlyWhileItsButtonIsHeldWithTheHum) {
    OpenPanel();
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenCabinet").IsSolved());
    const float start = SignalX("Sun");
    const engine::Vec2 right = PointOf("Panel/Field/Sun/Right");
    PressAt(right);
    Seconds(1.0f);
    EXPECT_NEAR(SignalX("Sun") - start, 1.0f, 0.05f);
    EXPECT_GE(Playing("Tune"), 1);
    EXPECT_TRUE(RoomComponent<Level033Button>("Panel/Field/Sun/Right").held());
    ReleaseAt(right);
    const float released = SignalX("Sun");
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(SignalX("Sun"), released) << "let go, it stays";
    // The count falls back to zero, so the hum has to be stopped on release, not left to play out.
    EXPECT_EQ(Playing("Tune"), 0);
    // Long enough to run into the border, where the cut makes the end exact, whatever the frame
    // steps added up to.
    Hold("Sun/Right", 6.0f);
    EXPECT_FLOAT_EQ(SignalX("Sun"), 2.5f) << "stops at its border";
    EXPECT_FLOAT_EQ(SignalX("Wave"), 2.0f) << "the other signals stay";
}

TEST_F(Level033Test, ThePanelClosedMidwayKeepsItsSignals) {
    OpenPanel();
    Hold("Wave/Left", 1.0f);
    // Read after the release, about 1.0 from a start of 2.0, so a reset to the start on closing or
    // reopening would show.
    const float moved = SignalX("Wave");
    TapRoom("Panel/Field/Close");
    Seconds(1.2f);
    EXPECT_EQ(RoomComponent<Game::Levels::SlidingPanel>("Panel").state(), Game::Levels::SlidingPanel::State::Rest);
    OpenPanel();
    EXPECT_FLOAT_EQ(SignalX("Wave"), moved);
}

TEST_F(Level033Test, EverySignalInTuneSinksThePanelAndOpensTheDoor) {
    OpenPanel();
    // The hold times are distances: three seconds left takes Wave from 2.0 to about -1.0. Changing
    // a start, a required place or the speed means changing these too.
    Hold("Sun/Right", 3.5f);
    Hold("Wave/Left", 3.0f);
    EXPECT_FALSE(controller().completed()) << "the drop is still off";
    // The drop goes last, so completion can be pinned to this hold.
    Hold("Drop/Right", 2.0f);
    ASSERT_TRUE(controller().completed());
    EXPECT_GE(Playing("Complete"), 1);
    EXPECT_FALSE(RoomComponent<Level033Button>("Panel/Field/Sun/Left").enabled());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Panel/Field/Sun/Left").enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TuneSignals").IsSolved());
    Seconds(1.5f);
    // A reference to the live transform, so the scale checked further down is the one after the
    // extra 0.6 seconds.
    const engine::Transform& field = Room("Panel/Field").transform();
    EXPECT_LT(field.localPosition().y, -1.0f) << "sinking";
    EXPECT_FALSE(room()->doorsOpening());
    // The two waits straddle the end of the sinking: at 1.5 seconds the door must still be shut,
    // at 2.1 the panel is at its final scale and the door is opening.
    Seconds(0.6f);
    EXPECT_NEAR(field.localScale().x, Level033Controller::SOLVED_SCALE, 1e-3f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(33), 2);
}

}  // namespace
}  // namespace room_test
