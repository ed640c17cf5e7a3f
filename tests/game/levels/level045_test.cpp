// Room 45 through real input: the authored pairs link both ways and show the same symbol, a wrong
// pair is shown and closed again (no taps meanwhile), a right pair turns green and stays, a pair
// can be opened from either side only while its links point at each other, and the last pair opens
// the door at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level045/level045_cell.hpp"
#include "game/levels/level045/level045_controller.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level045::Level045Cell;
using Game::Levels::Level045::Level045Controller;
using Pairs = Game::Puzzles::MemoryPairsModel;

TEST(Level045TemplateTest, ASteampunkRoomWithOneHintPerPair) {
    ExpectRoomTemplate("templates/levels/level045.json", Game::LevelController::LevelType::Steampunk,
                       {"MatchSun", "MatchMoon", "MatchStar", "MatchEye", "MatchWave", "MatchTriangle"});
}

class Level045Test : public RoomTest {
protected:
    int Level() const override { return 45; }
    Level045Controller& board() { return RoomComponent<Level045Controller>("Board"); }
    Level045Cell& cell(int i) { return *board().cells[static_cast<std::size_t>(i)].Get(); }
    // Cell names have two digits, so 3 becomes "Board/Cell03" and 11 becomes "Board/Cell11".
    // Inside this fixture the name hides the Tap that takes a path.
    void Tap(int i) { TapRoom("Board/Cell" + std::string(i < 10 ? "0" : "") + std::to_string(i)); }
    float Alpha(int i) { return cell(i).symbol->color().a; }
    // Reads the link from the board's model, so a test that changes linkedCell should ask for the
    // partner first.
    int PartnerOf(int i) { return board().Model().links()[static_cast<std::size_t>(i)]; }
};

TEST_F(Level045Test, TheAuthoredPairsLinkBothWaysShowOneSymbolAndCanAllBeMatched) {
    const Pairs model = board().Model();
    EXPECT_EQ(model.cellCount(), 12);
    EXPECT_TRUE(model.Problems().empty());
    for (int i = 0; i < model.cellCount(); ++i) {
        SCOPED_TRACE(i);
        const int partner = PartnerOf(i);
        // A negative link means there is no partner, and using it as an index below would read
        // outside the cells, so the test stops here.
        ASSERT_GE(partner, 0);
        EXPECT_EQ(cell(i).symbol->sprite(), cell(partner).symbol->sprite()) << "a pair shows one symbol";
        // Both cells hold the same hint object, so it does not matter which of them completes the
        // pair.
        EXPECT_EQ(cell(i)._hint.Get(), cell(partner)._hint.Get()) << "and has one hint";
        // Together with the check above, this leaves no symbol on a third cell: twelve cells show
        // six different symbols.
        for (int j = 0; j < model.cellCount(); ++j) {
            if (j != i && j != partner) {
                EXPECT_NE(cell(i).symbol->sprite(), cell(j).symbol->sprite());
            }
        }
    }
    const auto result = Game::Puzzles::Solve(model, model.InitialState());
    ASSERT_TRUE(result.solved);
    // The solver knows the links, so its best result is one tap per cell: six pairs with no wrong
    // try.
    EXPECT_EQ(result.moves.size(), 12u);
}

TEST_F(Level045Test, AWrongPairShowsBothThenClosesThemAndIgnoresTapsMeanwhile) {
    const int a = 0;
    // Any cell that is neither a nor its partner will do: cell 1, or cell 2 when cell 1 is the
    // partner.
    const int b = PartnerOf(0) == 1 ? 2 : 1;
    const int c = PartnerOf(a);
    EXPECT_EQ(Alpha(a), 0.0f) << "hidden at the start";
    Tap(a);
    EXPECT_GE(Playing("PushRock"), 1);
    Seconds(0.25f);
    EXPECT_NEAR(Alpha(a), 1.0f, 1e-3f);
    Tap(b);
    EXPECT_TRUE(board().locked());
    Seconds(0.25f);
    EXPECT_NEAR(Alpha(b), 1.0f, 1e-3f) << "the wrong one is shown too";
    // This is a's true partner, so a tap that got through would open a third cell.
    Tap(c);  // while both are shown: ignored
    EXPECT_FALSE(cell(c).shown());
    // With the earlier 0.25 s this is 0.75 s after the second tap, when the closing sound must
    // have started. A further 0.25 s must see both symbols hidden and the board unlocked.
    Seconds(0.5f);
    EXPECT_GE(Playing("WindShort"), 1);
    Seconds(0.25f);
    EXPECT_NEAR(Alpha(a), 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha(b), 0.0f, 1e-3f);
    EXPECT_FALSE(board().locked());
    EXPECT_FALSE(cell(a).matched());
}

TEST_F(Level045Test, APairMatchesFromEitherSideOnlyWhileItsLinksPointAtEachOther) {
    // Partner first: its link points back, so it matches; the pair turns green and stays.
    const int a = 0, partner = PartnerOf(0);
    Tap(partner);
    // There is no wait between the two taps: the second one counts even while the first symbol is
    // still appearing. The match holds at once, while the green colour is read only after 0.55 s.
    Tap(a);
    EXPECT_TRUE(cell(a).matched());
    EXPECT_TRUE(cell(partner).matched());
    EXPECT_TRUE(cell(a)._hint->IsSolved());
    Seconds(0.55f);
    const engine::Color green = Level045Cell::MATCHED_COLOR;
    for (const int i : {a, partner}) {
        EXPECT_NEAR(cell(i).symbol->color().r, green.r, 1e-3f);
        EXPECT_NEAR(cell(i).symbol->color().g, green.g, 1e-3f);
        EXPECT_NEAR(cell(i).symbol->color().b, green.b, 1e-3f);
        EXPECT_FALSE(cell(i).GetComponent<engine::Collider2D>()->enabled());
    }
    // Twice the time in which a wrong pair has closed again.
    Seconds(2.0f);
    EXPECT_TRUE(cell(a).shown()) << "a matched pair stays";

    // A one-way link: b's link no longer points back at its partner.
    int b = 1;
    while (b == a || b == partner) ++b;
    const int mate = PartnerOf(b);
    // Finds an unmatched cell outside b's pair. Cell 0 is already matched by now, so the search
    // always moves past it.
    int elsewhere = 0;
    while (elsewhere == b || elsewhere == mate || cell(elsewhere).matched()) ++elsewhere;
    // Only b's link changes; its mate still points at b. That makes the order of taps matter: the
    // link of the cell tapped first has to lead to the second.
    cell(b).linkedCell = &cell(elsewhere);
    Tap(b);
    Tap(mate);
    EXPECT_FALSE(cell(b).matched()) << "b's link points elsewhere";
    // The refused pair has to close and unlock the board first, or the next two taps would be
    // ignored.
    Seconds(1.0f);
    Tap(mate);
    Tap(b);
    EXPECT_TRUE(cell(b).matched()) << "the mate's own link points at b";
}

TEST_F(Level045Test, TheLastPairOpensTheDoorAtOnce) {
    const Pairs model = board().Model();
    const auto result = Game::Puzzles::Solve(model, model.InitialState());
    ASSERT_TRUE(result.solved);
    for (std::size_t i = 0; i < result.moves.size(); ++i) {
        Tap(result.moves[i]);
        // An odd index is the second tap of a pair. The wait is left out after the final pair, so
        // the state check below sees the door with no time passed.
        if (i % 2 == 1 && i + 1 < result.moves.size()) {
            EXPECT_EQ(StateOf(45), 1);
            Seconds(0.3f);
        }
    }
    EXPECT_TRUE(board().solved());
    EXPECT_EQ(StateOf(45), 2) << "no wait after the last pair";
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
