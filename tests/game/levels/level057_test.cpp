// Room 57 through real input: the underdrawing slides aside and brings in the shuffled painting,
// taps count only while nothing animates, a second tap on the selected tile turns it (there is no
// deselecting), a tile with the right piece but turned is still wrong, and the shuffle the room
// draws is put right by taps alone, after which the finished painting hangs beside the door.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level057/level057_cell.hpp"
#include "game/levels/level057/level057_controller.hpp"
#include "game/levels/level057/level057_picture.hpp"
#include "game/puzzles/tile_picture.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level057::Level057Cell;
using Game::Levels::Level057::Level057Controller;
using Game::Puzzles::TilePictureModel;

TEST(Level057TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level057.json", Game::LevelController::LevelType::DaVinci,
                       {"TapPicture", "FixTiles"});
}

std::string CellPath(int i) { return "Panel/Cell" + std::to_string(i / 3) + std::to_string(i % 3); }

class Level057Test : public RoomTest {
protected:
    int Level() const override { return 57; }
    Level057Controller& panel() { return RoomComponent<Level057Controller>("Panel"); }
    Level057Cell& Cell(int i) { return RoomComponent<Level057Cell>(CellPath(i)); }
    // The one highlight, wherever it is parented now.
    engine::GameObject& Highlight() { return Cell(0).shadowRenderer->gameObject(); }
    void TapCell(int i, float settle = 0.3f) {
        TapRoom(CellPath(i));
        Seconds(settle);
    }
    void OpenPanel() {
        TapRoom("Picture");
        Seconds(1.7f);
        ASSERT_TRUE(panel().enabled()) << "the panel takes taps once it has arrived";
    }
    // Plays the model's moves with taps: a swap is two tiles tapped, a turn one tile tapped twice.
    void PlayMoves(const std::vector<TilePictureModel::Move>& moves) {
        for (const auto& move : moves) {
            TapCell(move.cell);
            TapCell(move.kind == TilePictureModel::Move::Kind::Turn ? move.cell : move.other, 0.5f);
        }
    }
};

TEST_F(Level057Test, TheAuthoredTilesMakeThePictureAndTheShuffleOnlyMixesThem) {
    // Before the shuffle every cell shows its own piece, upright, and no piece is used twice.
    std::set<const void*> pieces;
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Cell(i).Valid()) << CellPath(i);
        pieces.insert(Cell(i)._requiredSprite.shared().get());
    }
    EXPECT_EQ(pieces.size(), 9u);
    EXPECT_TRUE(panel().Model().IsSolved(panel().State()));

    auto& picture = RoomComponent<engine::Collider2D>("Picture");
    TapRoom("Picture");
    EXPECT_FALSE(picture.enabled());
    Seconds(0.9f);  // aside; the table is still coming in
    EXPECT_NEAR(Room("Picture").transform().localPosition().x, 7.0f, 1e-3f);
    EXPECT_FALSE(panel().enabled()) << "no taps while the panel moves";
    TapCell(4, 0.0f);
    EXPECT_EQ(panel().selectedIndex(), -1);
    Seconds(0.8f);
    EXPECT_TRUE(panel().enabled());
    EXPECT_NEAR(Room("Panel").transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TapPicture").IsSolved());

    const TilePictureModel::State state = panel().State();
    std::vector<int> sorted = state.tiles;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the shuffle lost or doubled a piece";
    EXPECT_FALSE(panel().Model().IsSolved(state));
}

TEST_F(Level057Test, ASecondTapTurnsTheTileAndAnyTurnedTileIsWrong) {
    OpenPanel();
    // Bring the piece of cell 0 home by a swap (when it is not there), then turn it round: it is
    // right only when upright, four turns later the same as before.
    const TilePictureModel::State start = panel().State();
    int home = 0;
    while (start.tiles[static_cast<size_t>(home)] != 0) ++home;
    if (home != 0) PlayMoves({{TilePictureModel::Move::Kind::Swap, home, 0}});
    EXPECT_EQ(panel().State().tiles[0], 0);
    const int turns = panel().State().turns[0];

    TapCell(0, 0.0f);
    EXPECT_GE(Playing("Click"), 1);
    Seconds(0.3f);
    EXPECT_EQ(panel().selectedIndex(), 0);
    EXPECT_NEAR(Room(CellPath(0)).transform().localScale().x, 1.2f, 1e-3f);
    EXPECT_TRUE(Highlight().activeInHierarchy());
    TapCell(0, 0.0f);
    EXPECT_EQ(panel().selectedIndex(), -1) << "the second tap turns; it does not just let go";
    EXPECT_GE(Playing("Rotate"), 1);
    TapCell(1, 0.0f);  // while the turn animates
    EXPECT_EQ(panel().selectedIndex(), -1) << "a tap during the turn went through";
    Seconds(0.3f);
    EXPECT_EQ(Cell(0).Rotation(), (turns + 1) % 4);
    EXPECT_FALSE(Highlight().activeInHierarchy());
    EXPECT_NEAR(Room(CellPath(0)).transform().localScale().x, 1.0f, 1e-3f);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Cell(0).Valid(), Cell(0).Rotation() == 0) << "the right piece counts only upright";
        if (k < 3) PlayMoves({{TilePictureModel::Move::Kind::Turn, 0, 0}});
    }
    PlayMoves({{TilePictureModel::Move::Kind::Turn, 0, 0}});
    EXPECT_EQ(Cell(0).Rotation(), (turns + 1) % 4) << "four turns bring the tile back";
    EXPECT_NEAR(Room(CellPath(0)).transform().localEulerAngles().z, 90.0f * static_cast<float>(Cell(0).Rotation()), 1e-2f);
}

TEST_F(Level057Test, TheShuffledPictureIsPutRightByTapsAndTheDoorOpens) {
    OpenPanel();
    const TilePictureModel model = panel().Model();
    const TilePictureModel::State start = panel().State();
    const auto solution = model.DirectSolution(start);
    ASSERT_FALSE(solution.empty());
    // A swap exchanges pieces with their turns.
    TapCell(solution.front().cell);
    TapCell(solution.front().other, 0.0f);
    EXPECT_GE(Playing("Switch"), 1);
    Seconds(0.5f);
    EXPECT_EQ(panel().State(), model.Apply(start, solution.front()));
    PlayMoves({solution.begin() + 1, solution.end()});
    EXPECT_TRUE(panel().completed());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/FixTiles").IsSolved());
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Picture").sprite(), panel().completedPictureSprite.shared());
    TapCell(0, 0.0f);
    EXPECT_EQ(panel().selectedIndex(), -1) << "the finished picture takes no taps";
    Seconds(1.8f);
    EXPECT_NEAR(Room("Panel").transform().localPosition().x, Level057Controller::HIDDEN_X, 1e-3f);
    EXPECT_FALSE(Room("Panel").activeSelf()) << "no table left beside the room in a wide window";
    EXPECT_NEAR(Room("Picture").transform().localPosition().x, Level057Controller::PICTURE_DONE_X, 1e-3f);
    EXPECT_EQ(StateOf(57), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
