// Two discs that share a place: a turn carries a disc's pieces and counts its quarter, the piece
// that arrives in the shared place goes on with the other disc, the room's nine-turn shuffle is
// solved by the discs' own turns, and discs that disagree about a shared piece are found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/interlocking_discs.hpp"
#include "game/puzzles/search.hpp"

namespace {

using namespace Game::Puzzles;
using State = InterlockingDiscsModel::State;

// The room's layout: disc 0's places counter-clockwise from its right, disc 1's from its right;
// disc 0's right is disc 1's left (place 0). Pieces 10 .. 16, all different.
const std::vector<std::vector<int>> DISCS = {{0, 1, 2, 3}, {4, 5, 0, 6}};
InterlockingDiscsModel TwoDiscs() { return InterlockingDiscsModel({10, 11, 12, 13, 14, 15, 16}, DISCS); }

TEST(InterlockingDiscsTest, ATurnCarriesTheDiscsPiecesAndHandsTheSharedOneOn) {
    const InterlockingDiscsModel model = TwoDiscs();
    EXPECT_TRUE(model.Problems().empty());
    EXPECT_EQ(model.SharedPlaces(0, 1), (std::vector<int>{0}));
    const State start = model.SolvedState();

    const State once = model.Apply(start, 0);
    EXPECT_EQ(once.pieces, (std::vector<int>{13, 10, 11, 12, 14, 15, 16})) << "disc 1's own places stay";
    EXPECT_EQ(once.turns, (std::vector<int>{1, 0}));
    // Piece 13 came into the shared place with disc 0; disc 1's turn carries it on to place 6.
    const State handed = model.Apply(once, 1);
    EXPECT_EQ(handed.pieces[6], 13);
    EXPECT_EQ(handed.pieces[0], 15);
    EXPECT_EQ(handed.turns, (std::vector<int>{1, 1}));

    // Four quarters bring a disc home; pieces home but a disc turned round is not solved.
    State round = start;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model.IsSolved(round), i == 0);
        round = model.Apply(round, 1);
    }
    EXPECT_TRUE(model.IsSolved(round));
    State turnedOnly = start;
    turnedOnly.turns[0] = 2;
    EXPECT_FALSE(model.IsSolved(turnedOnly));
}

TEST(InterlockingDiscsTest, TheRoomsNineTurnShuffleIsSolvedByTheDiscsOwnTurns) {
    const InterlockingDiscsModel model = TwoDiscs();
    const State shuffled = model.Shuffle(model.SolvedState(), LEVEL060_SHUFFLE_DISCS);
    EXPECT_EQ(shuffled.turns, (std::vector<int>{2, 3})) << "disc 0 turned six times, disc 1 three";
    EXPECT_FALSE(model.IsSolved(shuffled));

    const auto result = Solve(model, shuffled);
    ASSERT_TRUE(result.solved) << model.ToString(shuffled);
    EXPECT_TRUE(model.IsSolved(Play(model, shuffled, result.moves)));
    // Undoing the shuffle turn by turn takes 27 quarters (each turn undone by three more); the
    // shortest way is shorter but still asks for work.
    EXPECT_LE(result.moves.size(), 27u);
    EXPECT_GE(result.moves.size(), 10u) << ToString(model, result.moves);

    // Whatever the player does, the solution stays reachable: every state the turns reach can get home.
    const auto all = ReachableStates(model, shuffled);
    ASSERT_TRUE(all.complete);
    EXPECT_EQ(all.states.size(), ReachableStates(model, model.SolvedState()).states.size());
}

TEST(InterlockingDiscsTest, TheDiscsRequirementsMustAgreeAboutTheSharedPlace) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> required;
        std::vector<int> merged;
        std::vector<std::string> problems;
    };
    const int N = InterlockingDiscsModel::NO_PIECE;
    const Case cases[] = {
        {"agreeing", {{10, 11, 12, 13}, {14, 15, 10, 16}}, {10, 11, 12, 13, 14, 15, 16}, {}},
        {"two pieces for the shared place", {{10, 11, 12, 13}, {14, 15, 12, 16}}, {10, 11, 12, 13, 14, 15, 16},
         {"place 0: disc 0 requires 10, disc 1 requires 12"}},
        {"a disc short of pieces", {{10, 11, 12, 13}, {14, 15}}, {10, 11, 12, 13, 14, 15, N},
         {"disc 1: 2 required pieces for 4 places"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        EXPECT_EQ(InterlockingDiscsModel::MergeRequired(7, DISCS, c.required, &problems), c.merged);
        EXPECT_EQ(problems, c.problems);
    }
}

TEST(InterlockingDiscsTest, BadLayoutsAreNamed) {
    struct Case {
        std::vector<std::vector<int>> discs;
        std::vector<std::string> problems;
        int badDisc;  // it takes no turns, rather than scrambling places it does not have
    };
    const Case cases[] = {
        {{{0, 1, 2}, {3, 4, 0, 5}}, {"disc 0: 3 places, a disc has one at each of its 4 quarters"}, 0},
        {{{0, 1, 2, 9}, {3, 4, 0, 5}}, {"disc 0: place 9 does not exist"}, 0},
        {{{0, 1, 1, 2}, {3, 4, 0, 5}}, {"disc 0: place 1 is on the disc twice"}, 0},
        {{{0, 1, 2, 3}, {4, 5, 6, 6}}, {"disc 0: shares no place with another disc", "disc 1: place 6 is on the disc twice",
                                        "disc 1: shares no place with another disc"},
         1},
    };
    for (const Case& c : cases) {
        const InterlockingDiscsModel model({0, 1, 2, 3, 4, 5, 6}, c.discs);
        EXPECT_EQ(model.Problems(), c.problems);
        const State start = model.SolvedState();
        EXPECT_EQ(model.Apply(start, c.badDisc), start);
        EXPECT_EQ(model.Moves(start), (std::vector<int>{1 - c.badDisc}));
    }
}

}  // namespace
