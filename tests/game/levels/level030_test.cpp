// Room 30: the authored steps proved enterable and their counts matched to the gems each step
// lights, then the lock through real input: stones counted on release, a wrong count shakes the
// room and goes back to the first step with every indicator off, and the last right pull opens the
// door at once. The two-stone purple press is driven through the controller (one finger cannot
// hold both stones).
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level030/level030_controller.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level030::Level030Controller;
using Color = Level030Controller::PuzzleColor;

TEST(Level030TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level030.json", Game::LevelController::LevelType::Maya,
                       {"FirstCount", "SecondCount", "LastCount"});
}

class Level030Test : public RoomTest {
protected:
    int Level() const override { return 30; }
    Level030Controller& lock() { return RoomComponent<Level030Controller>("Controller"); }
    void Press(const std::string& stone, int times) {
        for (int i = 0; i < times; ++i) TapRoom(stone);
    }
    void Pull() {
        TapRoom("Chain");
        Seconds(0.45f);
    }
    // Enters step k as its requirements say (red, blue, purple).
    void Enter(const std::vector<int>& counts) {
        Press("StoneTriangle", counts[0]);
        Press("StoneRound", counts.size() > 1 ? counts[1] : 0);
        for (int i = 0; i < (counts.size() > 2 ? counts[2] : 0); ++i) {
            lock().PerformColor(Color::Red);
            lock().PerformColor(Color::Blue);
            lock().EnterColor();
            lock().EnterColor();
        }
        Pull();
    }
    int IndicatorsOn() {
        int on = 0;
        for (const auto& indicator : lock().indicators)
            if (indicator.Get()->sprite() == lock().indicatorOn.shared()) ++on;
        return on;
    }
};

TEST_F(Level030Test, EachStepAsksForTheGemsItLightsAndTheStepsCanBeEntered) {
    const std::map<std::string, int> colourOf = {{"sprites/levels/level030/gem_red.svg", 0},
                                                 {"sprites/levels/level030/gem_blue.svg", 1},
                                                 {"sprites/levels/level030/gem_purple.svg", 2}};
    for (std::size_t k = 0; k < lock().puzzleSteps.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& step = lock().puzzleSteps[k];
        std::array<int, 3> shown{};
        for (const auto& gem : step.gems) {
            const auto found = colourOf.find(gem.color.path());
            ASSERT_NE(found, colourOf.end()) << gem.color.path();
            ++shown[static_cast<std::size_t>(found->second)];
        }
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(c < step.requirements.size() ? step.requirements[c] : 0, shown[c]) << "colour " << c;
        }
        EXPECT_EQ(shown[2], 0) << "a purple step needs two fingers at once";
    }
    const auto model = lock().Rules();
    EXPECT_TRUE(model.Problems().empty());
    Game::Puzzles::SearchLimits limits;
    limits.maxDepth = 64;
    const auto result = Game::Puzzles::Solve(model, model.SolvedState(), limits);
    EXPECT_TRUE(result.solved) << "the authored steps cannot be entered";
}

TEST_F(Level030Test, APressCountsOnReleaseAndBothStonesTogetherCountOnePurple) {
    const float up = Room("StoneTriangle").transform().localPosition().y;
    PressAt(PointOf("StoneTriangle"));
    EXPECT_GE(Playing("Button"), 1);
    EXPECT_EQ(lock().GetPerformedColor(), Color::Red);
    EXPECT_EQ(lock().currentInput()[0], 0) << "counted only on release";
    Seconds(0.2f);
    EXPECT_LT(Room("StoneTriangle").transform().localPosition().y, up - 0.1f) << "sunk";
    ReleaseAt(PointOf("StoneTriangle"));
    Seconds(0.2f);
    EXPECT_NEAR(Room("StoneTriangle").transform().localPosition().y, up, 1e-3f);
    EXPECT_EQ(lock().currentInput(), (std::array<int, 3>{1, 0, 0}));

    // Red held, blue pressed, blue let go first, red last: one purple and nothing else.
    lock().PerformColor(Color::Red);
    lock().PerformColor(Color::Blue);
    EXPECT_EQ(lock().GetPerformedColor(), Color::Purple);
    lock().EnterColor();
    lock().EnterColor();
    EXPECT_EQ(lock().currentInput(), (std::array<int, 3>{1, 0, 1}));
}

TEST_F(Level030Test, AWrongCountShakesTheRoomAndGoesBackToTheFirstStep) {
    Enter(lock().puzzleSteps[0].requirements);
    Enter(lock().puzzleSteps[1].requirements);
    ASSERT_EQ(lock().currentStep(), 2);
    EXPECT_EQ(IndicatorsOn(), 2);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SecondCount").IsSolved());

    std::vector<int> tooMany = lock().puzzleSteps[2].requirements;
    tooMany[0] += 1;
    Press("StoneTriangle", tooMany[0]);
    Press("StoneRound", tooMany[1]);
    TapRoom("Chain");
    EXPECT_GE(Playing("Chain"), 1);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Chain").enabled()) << "no pull during the pull";
    Seconds(0.45f);
    EXPECT_GE(Playing("Error"), 1);
    EXPECT_EQ(lock().currentStep(), 0);
    EXPECT_EQ(IndicatorsOn(), 0);
    EXPECT_EQ(lock().currentInput(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Chain").enabled());
    EXPECT_NE(room()->transform().localScale().x, 1.0f) << "the room shakes";
    Seconds(1.1f);
    EXPECT_NEAR(room()->transform().localScale().x, 1.0f, 1e-4f) << "and settles back";
    // The first step's gems are lit again, the others dark.
    EXPECT_EQ(lock().gems[2].Get()->sprite(), lock().whiteColorSprite.shared());
    EXPECT_EQ(lock().gems[0].Get()->sprite(), lock().puzzleSteps[0].gems[0].color.shared());

    // A pull with no presses is wrong for a step that asks for some.
    Pull();
    EXPECT_EQ(lock().currentStep(), 0);
}

TEST_F(Level030Test, TheLastRightPullOpensTheDoorAtOnceAndTheChainGoesStill) {
    for (const auto& step : lock().puzzleSteps) Enter(step.requirements);
    EXPECT_TRUE(lock().completed());
    EXPECT_EQ(IndicatorsOn(), 3);
    EXPECT_GE(Playing("Success"), 1);
    EXPECT_EQ(StateOf(30), 2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Chain").enabled());
    for (const char* hint : {"Hints/FirstCount", "Hints/SecondCount", "Hints/LastCount"})
        EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>(hint).IsSolved()) << hint;
}

}  // namespace
}  // namespace room_test
