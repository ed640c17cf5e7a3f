// Room 24: the authored windows proved solvable by the symbol-wheel model from their start, then the
// room with real taps: the wheel wraps both ways, a window's buttons take no taps while it slides
// (the pressed one shows pressed), a window already right does not hold the others up, and the
// cover rises and the door opens once every window shows its symbol.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level024/level024_cell.hpp"
#include "game/levels/level024/level024_controller.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level024::Level024Cell;
using Game::Levels::Level024::Level024Controller;

TEST(Level024TemplateTest, AMayaRoomWithOneHintPerWindowInOrder) {
    ExpectRoomTemplate("templates/levels/level024.json", Game::LevelController::LevelType::Maya,
                       {"SetWindow1", "SetWindow2", "SetWindow3"});
}

class Level024Test : public RoomTest {
protected:
    int Level() const override { return 24; }
    std::string Window(int i) { return "Windows/Window" + std::to_string(i + 1); }
    Level024Cell& cell(int i) { return RoomComponent<Level024Cell>(Window(i)); }
    Level024Controller& row() { return RoomComponent<Level024Controller>("Windows"); }
    // The symbol in view: the sprite of the active holder.
    const engine::Sprite* Shown(int i) { return cell(i).activeSpriteRenderer.Get()->sprite().get(); }
    const engine::Sprite* Symbol(int i, int s) { return cell(i).symbols[static_cast<size_t>(s)].get(); }
    void Press(int i, bool left, float wait = 0.6f) {
        TapRoom(Window(i) + (left ? "/Left" : "/Right"));
        Seconds(wait);
    }
};

TEST_F(Level024Test, TheAuthoredWindowsAreSoundNotSolvedAtTheStartAndSolvableFromIt) {
    const Game::Puzzles::SymbolWheelsModel model = row().Model();
    EXPECT_TRUE(model.Problems().empty());
    const auto start = model.StartState();
    EXPECT_FALSE(model.IsSolved(start));
    const auto result = Game::Puzzles::Solve(model, start);
    ASSERT_TRUE(result.solved) << model.ToString(start);
    EXPECT_LE(result.moves.size(), 5u) << "a handful of presses: " << Game::Puzzles::ToString(model, result.moves);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), Symbol(i, cell(i).currentSymbolID)) << Window(i);
}

TEST_F(Level024Test, TheWheelWrapsBothWaysAndIgnoresPressesWhileItSlides) {
    const int last = static_cast<int>(cell(0).symbols.size()) - 1;
    ASSERT_EQ(cell(0).currentSymbolID, 0);
    Press(0, false, 0.2f);  // right from the first symbol: the last
    EXPECT_GE(Playing("Clicks"), 1);
    EXPECT_TRUE(cell(0).turning());
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>(Window(0) + "/Right").sprite().get(), cell(0).buttonsStates[1].get())
        << "the pressed button shows pressed";
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Window(0) + "/Left").enabled());
    Press(0, true, 0.0f);  // during the slide: nothing
    Seconds(0.4f);
    EXPECT_FALSE(cell(0).turning());
    EXPECT_EQ(cell(0).currentSymbolID, last);
    EXPECT_EQ(Shown(0), Symbol(0, last));
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>(Window(0) + "/Right").sprite().get(), cell(0).buttonsStates[0].get());
    EXPECT_NEAR(cell(0).activeIcon.Get()->localPosition().x, 0.0f, 1e-4f) << "the new symbol sits in the window";

    Press(0, true);  // left from the last: the first again
    EXPECT_EQ(cell(0).currentSymbolID, 0);
    EXPECT_EQ(Shown(0), Symbol(0, 0));
}

TEST_F(Level024Test, AWindowAlreadyRightDoesNotHoldUpTheRowAndTheCoverRisesBeforeTheDoor) {
    Press(1, false);
    Press(1, false);  // window 2 on its eye first
    EXPECT_TRUE(cell(1).Valid());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SetWindow2").IsSolved());
    Press(0, true);
    Press(2, true);  // window 3 the long way round: sun, moon, star, eye, wave
    Press(2, true);
    Press(2, true);
    EXPECT_FALSE(row()._isCompleted);
    const float coverY = Room("Cover").transform().localPosition().y;
    Press(2, true, 0.55f);
    ASSERT_TRUE(row()._isCompleted);
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Window(0) + "/Left").enabled());
    EXPECT_NEAR(Room("Cover").transform().localPosition().y, coverY, 1e-4f) << "the cover waits 0.6 s";
    Seconds(0.6f);
    EXPECT_LT(RoomComponent<engine::SpriteRenderer>(Window(1) + "/Left").color().a, 0.05f) << "buttons faded";
    Seconds(2.1f);
    EXPECT_NEAR(Room("Cover").transform().localPosition().y, coverY + 7.0f, 1e-3f);
    EXPECT_NE(StateOf(24), 2) << "half a second after the cover";
    Seconds(0.5f);
    EXPECT_EQ(StateOf(24), 2);
    Press(0, true);
    EXPECT_EQ(cell(0).currentSymbolID, 1) << "solved windows stay";
}

}  // namespace
}  // namespace room_test
