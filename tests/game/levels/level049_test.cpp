// Room 49: the authored code against the gauge board and the hints, then the panel with a real
// finger: the dial snaps, a right position lights its lamp, the first position entered twice counts
// once and then fails (the code does not repeat it), a wrong entry puts every lamp out and shakes
// the panel, and the whole code sends the panel up before the door opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level025/level025_zodiac.hpp"
#include "game/levels/level049/level049_minigame.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level025::Level025Zodiac;
using Game::Levels::Level049::Level049Minigame;

TEST(Level049TemplateTest, ASteampunkRoomWithTheOpeningHintThenOnePerPositionOfTheCode) {
    ExpectRoomTemplate("templates/levels/level049.json", Game::LevelController::LevelType::Steampunk,
                       {"OpenValve", "Enter1", "Enter2", "Enter3", "Enter4"});
}

class Level049Test : public RoomTest {
protected:
    int Level() const override { return 49; }
    Level049Minigame& lock() { return RoomComponent<Level049Minigame>("ValveBox"); }
    Game::Levels::SlidingPanel& panel() { return RoomComponent<Game::Levels::SlidingPanel>("Panel"); }
    Level025Zodiac& dial() { return RoomComponent<Level025Zodiac>("Panel/Field/Dial"); }
    bool Lit(int p) {
        return RoomComponent<engine::SpriteRenderer>("Panel/Field/Lamp" + std::to_string(p)).color() == lock().colorActivated;
    }
    int LitCount() {
        int n = 0;
        for (int p = 0; p < 12; ++p) n += Lit(p) ? 1 : 0;
        return n;
    }
    void OpenPanel() {
        TapRoom("ValveBox");
        Seconds(1.1f);
        ASSERT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Shown);
    }
    // Turns the dial the short way onto `value` (plus `off` degrees) by its grip and lets it snap.
    void TurnTo(int value, float off = 0) {
        const float delta = std::fmod(value * 30.0f + off - dial().ownAngle() + 540.0f, 360.0f) - 180.0f;
        const engine::Vec2 centre = Room("Panel/Field/Dial").transform().position().XY();
        const engine::Vec2 grip = Room("Panel/Field/Dial/Grip").transform().position().XY() - centre;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(delta) / 10.0f)));
        auto at = [&](float a) {
            const float r = a * 3.14159265f / 180.0f;
            return centre + engine::Vec2{grip.x * std::cos(r) - grip.y * std::sin(r), grip.x * std::sin(r) + grip.y * std::cos(r)};
        };
        PressAt(at(0));
        for (int s = 1; s <= steps; ++s) MoveTo(at(delta * static_cast<float>(s) / static_cast<float>(steps)));
        ReleaseAt(at(delta));
        Seconds(0.35f);
    }
    void Enter() {
        TapRoom("Panel/Field/Enter");
        Seconds(0.35f);
    }
};

TEST_F(Level049Test, TheCodeMatchesTheGaugeBoardAndEachStepHasItsHint) {
    EXPECT_TRUE(lock().code().Problems().empty());
    EXPECT_EQ(lock().password, (std::vector<int>{3, 8, 5, 10})) << "the four gauges, read in rivet order";
    EXPECT_EQ(lock().ballz.size(), 12u) << "a lamp per position";
    EXPECT_EQ(dial().GetValue(), 0);
    EXPECT_EQ(dial().controller.Get(), nullptr) << "the dial's snap tests nothing";
}

TEST_F(Level049Test, RightPositionsLightTheirLampsAWrongOneStartsAgainAndTheWholeCodeOpens) {
    OpenPanel();
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenValve").IsSolved());
    TurnTo(3, 13);  // 103 degrees snaps onto position 3
    EXPECT_NEAR(dial().ownAngle(), 90.0f, 0.05f);
    Enter();
    EXPECT_EQ(lock().passwordIndex(), 1);
    EXPECT_TRUE(Lit(3));
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/Enter1").IsSolved());
    EXPECT_GE(Playing("Button"), 0);

    Enter();  // the first position again: the code wants 8 now
    EXPECT_GE(Playing("Error"), 1);
    EXPECT_EQ(lock().passwordIndex(), 0);
    EXPECT_EQ(LitCount(), 0) << "a wrong entry puts every lamp out";
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/Enter1").IsSolved()) << "the hints start over with the code";
    Seconds(0.6f);
    EXPECT_NEAR(Room("Panel/Field").transform().localPosition().x, 0.0f, 1e-4f) << "the shake ends where it began";

    for (int p : {3, 8, 5}) {
        TurnTo(p);
        Enter();
    }
    EXPECT_EQ(LitCount(), 3);
    EXPECT_FALSE(lock().completed());
    TurnTo(10);
    Enter();
    EXPECT_TRUE(lock().completed());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Panel/Field/Dial").enabled());
    EXPECT_NE(StateOf(49), 2);
    Seconds(2.2f);
    EXPECT_NEAR(Room("Panel/Field").transform().localPosition().y, 10.0f, 1e-3f);
    EXPECT_EQ(StateOf(49), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

TEST_F(Level049Test, ClosingThePanelKeepsTheCodeEnteredSoFar) {
    OpenPanel();
    TurnTo(3);
    Enter();
    TapRoom("Panel/Field/Close");
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), Game::Levels::SlidingPanel::State::Rest);
    OpenPanel();
    EXPECT_EQ(lock().passwordIndex(), 1);
    EXPECT_TRUE(Lit(3));
    EXPECT_NEAR(dial().ownAngle(), 90.0f, 0.05f) << "the dial kept its angle";
}

}  // namespace
}  // namespace room_test
