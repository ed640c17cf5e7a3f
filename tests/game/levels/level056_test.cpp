// Room 56 through real input: the notes come up one at a time in a round that never ends (the
// pinned note brings the first loose one, each loose one hides and brings the next, the last one
// hands back to the pinned note), taps while a note moves are ignored, and the lock plate's keypad
// opens the door only with the code the notes show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level056/level056_keyboard.hpp"
#include "game/levels/level056/level056_tip.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level056::Level056Keyboard;
using Game::Levels::Level056::Level056Tip;

TEST(Level056TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level056.json", Game::LevelController::LevelType::DaVinci,
                       {"ShowWing", "ShowScrew", "ShowCircle", "EnterCode"});
}

const std::vector<std::string> NOTES = {"Notes/Pinned", "Notes/Wing", "Notes/Screw", "Notes/Circle"};

class Level056Test : public RoomTest {
protected:
    int Level() const override { return 56; }
    Level056Tip& Tip(const std::string& path) { return RoomComponent<Level056Tip>(path); }
    // The loose note on top of the easel ("" when only the pinned one shows).
    std::string OnTop() {
        std::string top;
        for (std::size_t i = 1; i < NOTES.size(); ++i)
            if (Tip(NOTES[i]).visible()) {
                EXPECT_TRUE(top.empty()) << "two loose notes up at once: " << top << " and " << NOTES[i];
                top = NOTES[i];
            }
        return top;
    }
    // Taps the easel where the notes sit: the note on top takes it.
    void TapEasel() { TapRoom("Notes/Pinned"); }
};

TEST_F(Level056Test, TheNotesComeUpOneAtATimeInARoundThatStartsAgain) {
    EXPECT_EQ(OnTop(), "");
    for (std::size_t i = 1; i < NOTES.size(); ++i)
        EXPECT_FALSE(RoomComponent<engine::Collider2D>(NOTES[i]).enabled()) << NOTES[i] << " hidden but tappable";
    struct Step {
        const char* hint;  // solved by this tap ("" for none)
        const char* top;   // the loose note up afterwards
    };
    const Step round[] = {{"Hints/ShowWing", "Notes/Wing"},     {"Hints/ShowScrew", "Notes/Screw"},
                          {"Hints/ShowCircle", "Notes/Circle"}, {"", ""},
                          {"", "Notes/Wing"}};  // the pinned note again: the round starts over
    for (const Step& step : round) {
        SCOPED_TRACE(step.top);
        TapEasel();
        EXPECT_GE(Playing("Paper"), 1) << "each note rustles as it is tapped";
        Seconds(1.2f);
        EXPECT_EQ(OnTop(), step.top);
        if (*step.hint) {
            EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>(step.hint).IsSolved());
        }
        EXPECT_TRUE(Tip("Notes/Pinned").visible()) << "the pinned note never leaves";
    }
    const Level056Tip& wing = Tip("Notes/Wing");
    EXPECT_NEAR((Room("Notes/Wing").transform().localPosition() - wing.visiblePosition).Length(), 0.0f, 1e-4f);
    // A hidden note rests in the portfolio, on its own place.
    const Level056Tip& screw = Tip("Notes/Screw");
    EXPECT_NEAR((Room("Notes/Screw").transform().localPosition() - screw.hiddenPosition).Length(), 0.0f, 1e-4f);
}

TEST_F(Level056Test, TapsWhileANoteMovesAreIgnored) {
    TapEasel();
    Frames(5);
    TapEasel();  // the wing note is still on its way up
    Seconds(1.2f);
    EXPECT_EQ(OnTop(), "Notes/Wing");
    TapEasel();
    Seconds(0.3f);  // the wing note slides down; the pinned note shows under it
    TapEasel();
    Frames(10);
    TapEasel();
    Seconds(1.5f);
    EXPECT_EQ(OnTop(), "Notes/Screw") << "the quick taps must not skip a note or bring two";
}

TEST_F(Level056Test, ThePlatesKeypadOpensTheDoorOnlyWithTheNotesCode) {
    auto* pad = room()->gameObject().GetComponentInChildren<Game::Components::KeyboardController>(true);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->validPassword, "3974");
    auto typeCode = [&](const std::string& code) {
        for (char c : code) TapRoom(std::string("Keyboard(Clone)/Key") + c);
    };
    TapRoom("Plate");
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Plate").enabled()) << "no second tap while the keypad is shown";
    Seconds(1.1f);
    typeCode("9473");  // the digits in the order the notes come up, not by their pips
    EXPECT_TRUE(pad->locked());
    Seconds(2.5f);
    TapRoom("Keyboard(Clone)/Close");
    Seconds(1.2f);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Plate").enabled()) << "the hidden keypad can be called again";
    EXPECT_EQ(StateOf(56), 1);

    TapRoom("Plate");
    Seconds(1.1f);
    typeCode("3974");
    Seconds(0.6f);
    auto& plate = RoomComponent<Level056Keyboard>("Plate");
    EXPECT_TRUE(plate.opened());
    EXPECT_EQ(StateOf(56), 2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/EnterCode").IsSolved());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Plate").enabled());
}

}  // namespace
}  // namespace room_test
