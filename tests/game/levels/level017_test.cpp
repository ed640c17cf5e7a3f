// Room 17: the cell pattern as a model, the authored wall proved solvable, the rock pushed aside
// with a real drag, and the cells lit with real taps (the door waits for the last fade).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level017/level017_cell.hpp"
#include "game/levels/level017/level017_controller.hpp"
#include "game/levels/level017/level017_pattern_model.hpp"
#include "game/levels/level017/level017_rock.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level017::Level017Cell;
using Game::Levels::Level017::Level017Controller;
using Game::Levels::Level017::Level017PatternModel;
using Game::Levels::Level017::Level017Rock;

TEST(Level017TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    // The two names are also the paths the room tests look up, "Hints/PushRock" and
    // "Hints/LightCells", so a hint renamed in the template has to be renamed there too.
    ExpectRoomTemplate("templates/levels/level017.json", Game::LevelController::LevelType::Egypt,
                       {"PushRock", "LightCells"});
}

TEST(Level017PatternModelTest, SolvedExactlyWhenEveryCellMatches) {
    // The two lists differ at indexes 0 and 2 and agree at 1, so CellsToTap has to name 0 and 2.
    // Toggling 1 as well leaves the model unsolved with only that cell listed.
    Level017PatternModel model({true, false, false}, {false, false, true});
    EXPECT_FALSE(model.Solved());
    EXPECT_EQ(model.CellsToTap(), (std::vector<int>{0, 2}));
    model.Toggle(0);
    model.Toggle(1);  // a wrong cell: one more to put right
    model.Toggle(2);
    EXPECT_FALSE(model.Solved());
    EXPECT_EQ(model.CellsToTap(), (std::vector<int>{1}));
    model.Toggle(1);
    EXPECT_TRUE(model.Solved());
    model.Toggle(7);  // no such cell: nothing changes
    EXPECT_TRUE(model.Solved());
}

class Level017Test : public RoomTest {
protected:
    int Level() const override { return 17; }
    Level017Controller& wall() { return RoomComponent<Level017Controller>("Wall"); }
    std::string Cell(int i) { return "Wall/Cell" + std::to_string(i + 1); }
    // Alpha of the cell's lit overlay: 1 is fully lit, 0 is dark, and a value between them means a
    // fade is under way.
    float LitAlpha(int i) { return RoomComponent<engine::SpriteRenderer>(Cell(i) + "/Lit").color().a; }
    void PushRockLeft() { DragFrom(PointOf("Rock"), {-3.6f, 0}, 14); }
};

TEST_F(Level017Test, TheRockHidesTheCarvingUntilItIsPushedAllTheWayAside) {
    engine::GameObject& carving = Room("Carving");
    // localBounds is relative to the carving, so its world position is added before the rectangle
    // is compared with the rock's collider. Only the position is added; no scale or rotation is
    // applied here.
    engine::Rect tablet = carving.GetComponent<engine::SpriteRenderer>()->localBounds();
    tablet.x += carving.transform().position().x;
    tablet.y += carving.transform().position().y;
    // Reads the rock's bounds afresh on each call, while the tablet's rectangle stays as computed
    // above. The comparisons are strict, so rectangles that only touch along an edge do not count
    // as covered.
    auto covered = [&] {
        const engine::Rect rock = RoomComponent<engine::Collider2D>("Rock").bounds();
        return rock.x < tablet.x + tablet.width && tablet.x < rock.x + rock.width && rock.y < tablet.y + tablet.height &&
               tablet.y < rock.y + rock.height;
    };
    auto& hint = RoomComponent<Game::Hints::HintAdapter>("Hints/PushRock");
    EXPECT_TRUE(covered());

    DragFrom(PointOf("Rock"), {-1.5f, 0}, 8);  // half way: it stays there, still in the way
    // The pause gives a rock that would slide on or spring back the time to do so before its place
    // is checked.
    Seconds(0.3f);
    EXPECT_FALSE(hint.IsSolved());
    EXPECT_TRUE(covered());
    EXPECT_TRUE(RoomComponent<Level017Rock>("Rock").IsAt(Level017Rock::Position::Middle)) << "on its rail, between the ends";
    EXPECT_NEAR(Room("Rock").transform().localPosition().y, -1.0f, 1e-4f) << "the rock slides along the floor only";

    PushRockLeft();
    EXPECT_TRUE(hint.IsSolved());
    EXPECT_FALSE(covered());
    EXPECT_EQ(RoomComponent<Level017Rock>("Rock").GetHorizontalPosition(), Level017Rock::Position::Left);
}

TEST_F(Level017Test, LightingTheCarvedPatternOpensTheDoorOnceTheLastFadeEnds) {
    // A reference to the controller's own model, so the checks below see each tap as it is made.
    // The list of taps is a copy from before the first one, and it stays valid because the wrong
    // cell is flipped back.
    const Level017PatternModel& model = *wall().model();
    ASSERT_FALSE(model.Solved()) << "the room opened solved";
    std::vector<int> taps = model.CellsToTap();
    ASSERT_FALSE(taps.empty());
    for (int i = 0; i < model.cellCount(); ++i)
        EXPECT_FLOAT_EQ(LitAlpha(i), model.isOn(i) ? 1.0f : 0.0f) << "cell " << i + 1 << " shows another state";

    // The cells answer before the rock is moved; a wrong cell flips back with a second tap.
    const int wrong = [&] {
        // Picks the first cell that needs no tap. If every cell needed one the result would be -1,
        // and the assertion below stops the test before that index is used.
        for (int i = 0; i < model.cellCount(); ++i)
            if (std::find(taps.begin(), taps.end(), i) == taps.end()) return i;
        return -1;
    }();
    ASSERT_GE(wrong, 0);
    // The wrong cell may start lit or dark, so its first state is kept to tell which way the fade
    // must end. The two bounds during the fade hold for either direction.
    const bool wasOn = model.isOn(wrong);
    TapRoom(Cell(wrong));
    EXPECT_GE(Playing("PushCell"), 1);
    Seconds(0.1f);
    EXPECT_GT(LitAlpha(wrong), 0.05f);
    EXPECT_LT(LitAlpha(wrong), 0.95f) << "half way through its fade";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(LitAlpha(wrong), wasOn ? 0.0f : 1.0f);
    TapRoom(Cell(wrong));
    Seconds(0.3f);
    EXPECT_EQ(model.isOn(wrong), wasOn);

    PushRockLeft();
    // Leaves the last cell for later: with three taps listed, k runs over 0 and 1. Writing k + 1 <
    // size avoids the unsigned wrap of size - 1 on an empty list.
    for (size_t k = 0; k + 1 < taps.size(); ++k) {
        TapRoom(Cell(taps[k]));
        Seconds(0.3f);
        EXPECT_FALSE(room()->doorsOpening());
    }
    TapRoom(Cell(taps.back()));
    // The model is solved at the tap itself, while the controller and the door follow only after
    // the fade, which the 0.25 seconds below cover.
    EXPECT_TRUE(model.Solved());
    EXPECT_FALSE(room()->doorsOpening()) << "the last cell is still fading";
    Seconds(0.25f);
    EXPECT_TRUE(wall().solved());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/LightCells").IsSolved());

    // Solved, the cells stay lit as they are.
    TapRoom(Cell(taps.back()));
    Seconds(0.3f);
    EXPECT_TRUE(model.Solved());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Cell(0)).enabled());
    Seconds(1.5f);
    EXPECT_EQ(StateOf(17), 2);
}

}  // namespace
}  // namespace room_test
