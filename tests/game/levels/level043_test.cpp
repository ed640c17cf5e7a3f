// Room 43 through real input: the board's blocks are the shared field model's default layout (the
// golden block needs 29 slides at best), a pressed block slides only over the free cells in line
// with it, a release snaps to the nearest cell (a half to the even one), no block takes a press
// while another snaps, and the shortest solution played with the finger raises the board and opens
// the door as soon as the last snap ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level043/level043_block.hpp"
#include "game/levels/level043/level043_field.hpp"
#include "game/puzzles/search.hpp"
#include "game/puzzles/sliding_blocks.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level043::Level043Block;
using Game::Levels::Level043::Level043Field;
using Model = Game::Puzzles::SlidingBlocksModel;

TEST(Level043TemplateTest, ASteampunkRoomWithItsOneHint) {
    ExpectRoomTemplate("templates/levels/level043.json", Game::LevelController::LevelType::Steampunk,
                       {"FreeGoldenBlock"});
}

class Level043Test : public RoomTest {
protected:
    int Level() const override { return 43; }
    Level043Field& field() { return RoomComponent<Level043Field>("Field"); }
    Level043Block& block(int index) { return *field().blocks[static_cast<std::size_t>(index)].Get(); }
    engine::Vec3 Local(int index) { return block(index).transform().localPosition(); }
    // Presses the block on its first cell and moves it by `cells` along its axis, then lets go.
    void Slide(int index, float cells, bool release = true) {
        Level043Block& b = block(index);
        const engine::Vec2 at = b.transform().position().XY();
        const float by = cells * Model::CELL_PITCH;
        const bool vertical = b.dragDirection == Game::Behaviours::DragBehaviour::Direction::Vertical;
        DragFrom(at, vertical ? engine::Vec2{0, by} : engine::Vec2{by, 0}, 6, release);
    }
};

TEST_F(Level043Test, TheBoardIsTheDefaultFieldAndTakesTwentyNineSlidesAtBest) {
    const Model model = field().Model();
    EXPECT_TRUE(model.Problems().empty());
    const Model authored = Model::DefaultField();
    ASSERT_EQ(model.blocks().size(), authored.blocks().size());
    for (std::size_t i = 0; i < model.blocks().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model.blocks()[i].axis, authored.blocks()[i].axis);
        EXPECT_EQ(model.blocks()[i].size, authored.blocks()[i].size);
        EXPECT_EQ(model.blocks()[i].cellID, authored.blocks()[i].cellID);
    }
    EXPECT_EQ(model.goldenBlock(), authored.goldenBlock());
    const auto result = Game::Puzzles::Solve(model, model.InitialState());
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 29u);
}

TEST_F(Level043Test, ABlockSlidesOnlyOverFreeCellsAndSnapsToTheNearestCell) {
    const Model model = field().Model();
    const Model::State start = model.InitialState();
    // A block boxed in on both sides does not move at all.
    int boxed = -1, free = -1;
    for (int i = 0; i < static_cast<int>(model.blocks().size()); ++i) {
        const Model::Range range = model.DragRange(start, i);
        if (boxed < 0 && range == Model::Range{0, 0}) boxed = i;
        if (free < 0 && range.back >= 2) free = i;
    }
    ASSERT_GE(boxed, 0);
    ASSERT_GE(free, 0);
    const engine::Vec3 stuck = Local(boxed);
    Slide(boxed, 2.0f);
    Seconds(0.2f);
    EXPECT_NEAR(Local(boxed).x, stuck.x, 1e-4f);
    EXPECT_NEAR(Local(boxed).y, stuck.y, 1e-4f);
    EXPECT_EQ(block(boxed).cellID, start[static_cast<std::size_t>(boxed)]);

    // Pulled far past its free cells, it stops on the last one.
    const Model::Range range = model.DragRange(start, free);
    const int stride = block(free).dragDirection == Game::Behaviours::DragBehaviour::Direction::Vertical ? 6 : 1;
    Slide(free, -8.0f);
    Seconds(0.2f);
    EXPECT_EQ(block(free).cellID, start[static_cast<std::size_t>(free)] - range.back * stride);
    EXPECT_FALSE(field().locked());

    // Released 0.4 of a cell on, it snaps back; 0.6 on, it snaps to the next cell; exactly half-way
    // it goes to the cell of even index along its axis.
    struct Case {
        float cells;
        int expectCellShift;
    };
    const int first = block(free).cellID;
    const int along = stride == 1 ? first % 6 : first / 6;
    const Case cases[] = {{0.4f, 0}, {0.6f, 1}, {-0.5f, (along - 1) % 2 == 0 ? -1 : 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        const int before = block(free).cellID;
        Slide(free, c.cells);
        EXPECT_TRUE(field().locked()) << "the board takes no presses while the block snaps";
        Seconds(0.2f);
        EXPECT_EQ(block(free).cellID, before + c.expectCellShift * stride);
        const engine::Vec2 centre = Model::CellCentre(block(free).cellID % 6, block(free).cellID / 6);
        EXPECT_NEAR(Local(free).x, centre.x, 1e-4f);
        EXPECT_NEAR(Local(free).y, centre.y, 1e-4f);
        if (c.expectCellShift != 0) Slide(free, -static_cast<float>(c.expectCellShift)), Seconds(0.2f);
    }
}

TEST_F(Level043Test, APressDuringAnotherBlocksSnapDoesNothing) {
    const Model model = field().Model();
    const Model::State start = model.InitialState();
    int a = -1, b = -1;
    for (int i = 0; i < static_cast<int>(model.blocks().size()); ++i) {
        const Model::Range range = model.DragRange(start, i);
        if (range.back + range.forward == 0) continue;
        if (a < 0) a = i;
        else if (b < 0) b = i;
    }
    ASSERT_GE(b, 0);
    const float moveA = model.DragRange(start, a).forward > 0 ? 1.0f : -1.0f;
    const float moveB = model.DragRange(start, b).forward > 0 ? 1.0f : -1.0f;
    Slide(a, moveA);  // released: snapping for 0.1 s
    const engine::Vec3 bAt = Local(b);
    Slide(b, moveB);
    EXPECT_NEAR(Local(b).x, bAt.x, 1e-4f);
    EXPECT_NEAR(Local(b).y, bAt.y, 1e-4f);
    Seconds(0.2f);
    EXPECT_EQ(block(b).cellID, start[static_cast<std::size_t>(b)]);
    EXPECT_FALSE(field().locked());
}

TEST_F(Level043Test, TheShortestSolutionByHandRaisesTheBoardAndOpensTheDoor) {
    const Model model = field().Model();
    const auto result = Game::Puzzles::Solve(model, model.InitialState());
    ASSERT_TRUE(result.solved);
    for (std::size_t i = 0; i < result.moves.size(); ++i) {
        const Model::Move& move = result.moves[i];
        SCOPED_TRACE(model.ToString(move));
        Slide(move.block, static_cast<float>(move.offset));
        Seconds(0.15f);
        if (i + 1 < result.moves.size()) {
            EXPECT_FALSE(field().solved());
            ASSERT_FALSE(field().locked());
        }
    }
    EXPECT_EQ(field().goldenBlock->cellID, Model::EXIT_CELL);
    EXPECT_TRUE(field().solved());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/FreeGoldenBlock").IsSolved());
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_EQ(StateOf(43), 1) << "the board rises first";
    for (const auto& collider : field().blocksColliders) EXPECT_FALSE(collider->enabled());
    Seconds(2.1f);
    EXPECT_NEAR(Room("Field").transform().localPosition().y, Level043Field::RAISED_Y, 1e-3f);
    EXPECT_EQ(StateOf(43), 2);
    EXPECT_FALSE(Room("Shadow").activeSelf());
}

}  // namespace
}  // namespace room_test
