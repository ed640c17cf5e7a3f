// Room 22: the sequence rules as a table (a wrong press after right ones starts the count again),
// the authored sequence checked and played by the model, then the buttons pressed with real taps:
// lit buttons take no more taps, a wrong press darkens them all, the whole sequence opens the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level022/level022_button.hpp"
#include "game/levels/level022/level022_controller.hpp"
#include "game/levels/level022/level022_sequence_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

namespace room22 = Game::Levels::Level022;
using Game::Levels::Level022::Level022SequenceModel;
using SequencePress = Level022SequenceModel::Press;

TEST(Level022SequenceModelTest, PressesAgainstTheSequence) {
    struct Case {
        const char* what;
        // The presses and the expected answers run side by side and must be of equal length; count
        // is the model's progress after the last press.
        std::vector<int> presses;
        std::vector<SequencePress> answers;
        int count;
    };
    // The sequence is 2, 0, 3, 1 on five buttons, so button 4 is never right. After 2, 0, 3 the
    // count is 3, and pressing 4 sets it to 0. Then 2 is right again and gives 1, while 1, which
    // had been due, is wrong and leaves 0.
    const Case cases[] = {
        {"in order", {2, 0, 3, 1}, {SequencePress::Right, SequencePress::Right, SequencePress::Right, SequencePress::Completed}, 4},
        {"wrong after three right, then the first again",
         {2, 0, 3, 4, 2},
         {SequencePress::Right, SequencePress::Right, SequencePress::Right, SequencePress::Wrong, SequencePress::Right},
         1},
        {"wrong after three right, then the next one is no longer right",
         {2, 0, 3, 4, 1},
         {SequencePress::Right, SequencePress::Right, SequencePress::Right, SequencePress::Wrong, SequencePress::Wrong},
         0},
        {"a lit button again is ignored", {2, 2, 0}, {SequencePress::Right, SequencePress::Ignored, SequencePress::Right}, 2},
        {"no such button", {9, -1, 2}, {SequencePress::Ignored, SequencePress::Ignored, SequencePress::Right}, 1},
        {"nothing after completion",
         {2, 0, 3, 1, 2},
         {SequencePress::Right, SequencePress::Right, SequencePress::Right, SequencePress::Completed, SequencePress::Ignored},
         4},
    };
    for (const Case& c : cases) {
        // Each row gets a new model, so no progress carries over from the row before.
        Level022SequenceModel model(5, {2, 0, 3, 1});
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(model.Pressed(c.presses[i]), c.answers[i]) << c.what << ", press " << i;
        EXPECT_EQ(model.count(), c.count) << c.what;
    }
    Level022SequenceModel dark(5, {2, 0, 3, 1});
    dark.Pressed(2);
    dark.Pressed(0);
    // Button 1 belongs to the sequence but 3 is due here, so being out of turn is enough to put
    // out 2 and 0 as well.
    dark.Pressed(1);
    for (int b = 0; b < 5; ++b) EXPECT_FALSE(dark.lit(b)) << "a wrong press puts button " << b << " out";
}

TEST(Level022SequenceModelTest, AuthoringFaults) {
    EXPECT_TRUE(Level022SequenceModel(4, {2, 0, 3, 1}).Problems().empty());
    EXPECT_EQ(Level022SequenceModel(4, {}).Problems().size(), 1u);
    EXPECT_EQ(Level022SequenceModel(4, {0, 4}).Problems().size(), 1u) << "no button 4";
    // A second 1 could never be entered: the button is already lit by then, its press is ignored
    // and the count stays at 2.
    EXPECT_EQ(Level022SequenceModel(4, {1, 2, 1}).Problems().size(), 1u) << "a lit button cannot be pressed again";
}

TEST(Level022TemplateTest, AMayaRoomWithOneHintPerPressInOrder) {
    ExpectRoomTemplate("templates/levels/level022.json", Game::LevelController::LevelType::Maya,
                       {"Press1", "Press2", "Press3", "Press4"});
}

class Level022Test : public RoomTest {
protected:
    int Level() const override { return 22; }
    // The row's class in this namespace has the same name as room 21's controller, so the room22
    // prefix is needed to tell the two apart.
    room22::Level021Controller& row() { return RoomComponent<room22::Level021Controller>("Buttons"); }
    std::string Button(int i) { return "Buttons/" + std::string(NAMES[i]); }
    // The position in this list is the button number used by the sequence, so it has to agree with
    // the order of the row's own buttons.
    static constexpr const char* NAMES[] = {"Sun", "Moon", "Star", "Eye", "Wave"};
    bool Lit(int i) {
        // An exact comparison with the lit colour, so a button part of the way through a colour
        // change would not count as lit.
        return RoomComponent<engine::SpriteRenderer>(Button(i)).color() == RoomComponent<room22::Level021Button>(Button(i)).colorOn;
    }
};

TEST_F(Level022Test, TheAuthoredSequenceIsSoundAndEachHintPointsAtItsButton) {
    const Level022SequenceModel& model = row().model();
    EXPECT_TRUE(model.Problems().empty());
    // A separate model plays the sequence, which leaves the room's own progress untouched. Because
    // last starts as Ignored, an empty sequence would fail the check for Completed.
    Level022SequenceModel play(static_cast<int>(row().buttons.size()), row().sequence);
    SequencePress last = SequencePress::Ignored;
    for (int b : row().sequence) last = play.Pressed(b);
    EXPECT_EQ(last, SequencePress::Completed);
    for (size_t step = 0; step < row().sequence.size(); ++step) {
        const std::string hint = "Hints/Press" + std::to_string(step + 1);
        // Compares addresses: the button pressed at step 0 must refer to the very hint found at
        // "Hints/Press1", and so on. A reordered sequence therefore needs its hints reassigned.
        EXPECT_EQ(RoomComponent<room22::Level021Button>(Button(row().sequence[step]))._hint.Get(),
                  &RoomComponent<Game::Hints::HintAdapter>(hint))
            << hint;
    }
}

TEST_F(Level022Test, AWrongPressAfterThreeRightDarkensAllAndTheSequenceStartsAgain) {
    for (int b = 0; b < 5; ++b) EXPECT_FALSE(Lit(b));
    for (int b : {2, 0, 3}) TapRoom(Button(b));
    EXPECT_GE(Playing("Button"), 1);
    EXPECT_TRUE(Lit(2) && Lit(0) && Lit(3));
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Button(2)).enabled()) << "a lit button takes no taps";
    TapRoom(Button(2));
    EXPECT_EQ(row().model().count(), 3);

    TapRoom(Button(4));  // the wave: the moon was due
    EXPECT_GE(Playing("Error"), 1);
    EXPECT_EQ(row().model().count(), 0);
    // The lit buttons had their colliders switched off, so the wrong press has to switch them on
    // again or the sequence could not be entered a second time.
    for (int b = 0; b < 5; ++b) {
        EXPECT_FALSE(Lit(b)) << NAMES[b];
        EXPECT_TRUE(RoomComponent<engine::Collider2D>(Button(b)).enabled()) << NAMES[b];
    }
    Seconds(0.1f);
    // The offset is measured from the row's rest place at (0, -3), so moving the row in the
    // template means changing it here.
    EXPECT_GT((Room("Buttons").transform().localPosition().XY() - engine::Vec2{0, -3.0f}).Length(), 1e-4f) << "the row shakes";

    TapRoom(Button(1));  // the moon, due before the wrong press, is now wrong: the star comes first
    EXPECT_EQ(row().model().count(), 0);
    for (int b : {2, 0, 3}) TapRoom(Button(b));
    EXPECT_NE(StateOf(22), 2);
    Seconds(0.5f);
    // The second wrong press came while the row was already off its place, so returning to 0 shows
    // that a shake begun part of the way through another does not leave the row displaced.
    EXPECT_NEAR(Room("Buttons").transform().localPosition().x, 0.0f, 1e-4f) << "the shake ends where it began";
    TapRoom(Button(1));
    EXPECT_TRUE(row().model().completed());
    // Completion switches off the button components themselves, the unlit wave included, which is
    // why the tap on it below cannot count as a wrong press and darken the row.
    for (int b = 0; b < 5; ++b) EXPECT_FALSE(RoomComponent<room22::Level021Button>(Button(b)).enabled()) << NAMES[b];
    EXPECT_EQ(StateOf(22), 2);
    EXPECT_TRUE(room()->doorsOpening());
    TapRoom(Button(4));
    EXPECT_TRUE(row().model().completed()) << "a solved row takes no more presses";
    EXPECT_TRUE(Lit(1));
}

}  // namespace
}  // namespace room_test
