// Room 40: the authored board proved solvable by the shared power-line model (the pieces the
// hints ask for bring every terminal to four others), then through real input: the drop radius at
// its edge, a taken cell refusing a second piece, four of five terminals lighting their cells
// without opening, look-alike pieces satisfying a step's hint, and the last piece locking the
// pieces, raising the board and opening the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level040/level040_cell.hpp"
#include "game/levels/level040/level040_field.hpp"
#include "game/levels/level040/level040_item.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level040::Level040Cell;
using Game::Levels::Level040::Level040Field;
using Game::Levels::Level040::Level040Item;
using Game::Puzzles::PowerLineModel;

TEST(Level040TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level040.json", Game::LevelController::LevelType::Pirate,
                       {"PlaceStraightA", "PlaceSlantDownA", "PlaceSlantUp", "PlaceStraightB", "PlaceSlantDownB", "PlaceStar"});
}

class Level040Test : public RoomTest {
protected:
    int Level() const override { return 40; }
    Level040Field& field() { return RoomComponent<Level040Field>("Field"); }
    // A movable piece by name, wherever it lies now.
    Level040Item& Piece(const std::string& name) {
        for (Level040Item* piece : field().pieces())
            if (piece && piece->gameObject().name() == name) return *piece;
        ADD_FAILURE() << "no piece " << name;
        return *field().pieces().front();
    }
    Level040Cell& Cell(int index) { return *field().GetCells()[static_cast<size_t>(index)]; }
    // Drags the piece so that it is let go `offset` world units from the cell's centre.
    void DropOn(Level040Item& piece, int cell, engine::Vec2 offset = {}) {
        const engine::Vec2 from = piece.transform().position().XY();
        DragFrom(from, Cell(cell).transform().position().XY() + offset - from);
        Frames(2);
    }
    int IndexOf(const Level040Cell* cell) {
        const auto cells = field().GetCells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == cell) return static_cast<int>(i);
        return -1;
    }
    // Every step's cell and the piece its hint drags there, in hint order.
    struct Step {
        int cell;
        Level040Item* piece;
    };
    std::vector<Step> Steps() {
        std::vector<Step> steps;
        for (const std::string& hint : HintOrder())
            for (Level040Cell* cell : field().GetCells())
                if (cell->_hint.Get() && cell->_hint->gameObject().name() == hint)
                    steps.push_back({IndexOf(cell), cell->hintPiece.Get()});
        return steps;
    }
};

TEST_F(Level040Test, TheHintedPiecesBringEveryTerminalToFour) {
    const PowerLineModel* model = field().model();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->Problems().empty()) << testing::PrintToString(model->Problems());
    EXPECT_FALSE(model->IsSolved(model->SolvedState())) << "the room does not start solved";
    const auto pieces = field().pieces();
    const auto steps = Steps();
    ASSERT_EQ(steps.size(), HintOrder().size()) << "every hint belongs to a step's cell";

    PowerLineModel::State state = model->SolvedState();
    for (const Step& step : steps) {
        const auto at = std::find(pieces.begin(), pieces.end(), step.piece);
        ASSERT_NE(at, pieces.end());
        const int index = static_cast<int>(at - pieces.begin());
        EXPECT_EQ(state[static_cast<size_t>(index)], PowerLineModel::OFF_FIELD) << "one piece, one step";
        state = model->Apply(state, {index, step.cell});
        EXPECT_EQ(state[static_cast<size_t>(index)], step.cell) << "the cell was free";
    }
    EXPECT_TRUE(model->IsSolved(state)) << model->ToString(state);
    for (int t = 0; t < 5; ++t) EXPECT_GE(model->ReachedTerminals(state, t), 4) << "terminal " << t;
    EXPECT_LT(steps.size(), pieces.size()) << "a spare piece makes the player look";
}

TEST_F(Level040Test, ADropTakesOnlyAFreeCellWithinReach) {
    auto& bend = Piece("Bend");
    const int centre = 9;
    const struct {
        engine::Vec2 offset;
        bool taken;
    } cases[] = {{{0.4f, 0}, false}, {{0, -0.4f}, false}, {{0.28f, 0.27f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        DropOn(bend, centre, c.offset);
        EXPECT_EQ(bend.GetCell() == &Cell(centre), c.taken);
        EXPECT_NEAR(bend.transform().localPosition().x, 0.0f, 1e-4f) << "centred on its parent";
        EXPECT_NEAR(bend.transform().localPosition().y, 0.0f, 1e-4f);
    }
    ASSERT_EQ(Cell(centre).GetItem(), &bend);
    auto& star = Piece("Star");
    DropOn(star, centre);
    EXPECT_EQ(star.GetCell(), nullptr) << "the cell holds the bend";
    EXPECT_EQ(&star.transform().parent()->gameObject(), &Room("Tray/Star")) << "back in its slot";
    DropOn(bend, 18);
    EXPECT_FALSE(Cell(centre).ContainsItem()) << "the bend left the centre";
    DropOn(star, centre);
    EXPECT_EQ(Cell(centre).GetItem(), &star);
}

TEST_F(Level040Test, FourTerminalsLightTheirCellsButOnlyFiveOpenTheBoard) {
    const auto steps = Steps();
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const Step& step = steps[i];
        // The two straights the other way round: a look-alike satisfies the step's hint.
        Level040Item* piece = step.piece;
        if (piece == &Piece("StraightA")) piece = &Piece("StraightB");
        else if (piece == &Piece("StraightB")) piece = &Piece("StraightA");
        DropOn(*piece, step.cell);
        EXPECT_EQ(piece->GetCell(), &Cell(step.cell));
    }
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_TRUE(Cell(steps[i].cell).lit()) << "each piece joins its terminal";
    EXPECT_FALSE(Cell(steps.back().cell).lit()) << "the centre is still empty";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PlaceStraightA").IsSolved());
    EXPECT_FALSE(field().solved());

    // Four joined: the centre with a piece that misses the bottom-right terminal.
    auto& bend = Piece("Bend");
    DropOn(bend, steps.back().cell);
    EXPECT_TRUE(Cell(steps.back().cell).lit());
    EXPECT_FALSE(field().solved());
    DropOn(bend, 18);

    DropOn(*steps.back().piece, steps.back().cell);
    ASSERT_TRUE(field().solved());
    EXPECT_GE(Playing("Unlock"), 1);
    for (const auto& collider : field().itemsColliders) EXPECT_FALSE(collider->enabled());
    const float restY = Room("Field").transform().localPosition().y;
    Seconds(0.9f);
    EXPECT_NEAR(Room("Field").transform().localPosition().y, restY, 1e-4f);
    EXPECT_EQ(StateOf(40), 1);
    Seconds(0.7f);
    EXPECT_NEAR(Room("Field").transform().localPosition().y, Level040Field::RISE_Y, 1e-3f);
    EXPECT_FALSE(Room("Shadow").activeSelf());
    EXPECT_EQ(StateOf(40), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
