// Permutations as the rings and swaps use them: cycles, applying to pieces, composing, undoing, parity.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/puzzles/permutation.hpp"

namespace {

using Game::Puzzles::Permutation;

TEST(PermutationTest, CyclesSendEachPositionToTheNextAndApplyMovesPieces) {
    const Permutation p = Permutation::FromCycles(5, {{0, 2, 1}, {3, 4}});
    EXPECT_EQ(p.image(), (std::vector<int>{2, 0, 1, 4, 3}));
    EXPECT_EQ(p.ToString(), "(0 2 1)(3 4)");
    // The piece at position 0 moves to 2, the one at 2 to 1, the one at 1 to 0.
    EXPECT_EQ(p.Apply(std::vector<std::string>{"a", "b", "c", "d", "e"}),
              (std::vector<std::string>{"b", "c", "a", "e", "d"}));
    EXPECT_EQ(Permutation::Identity(3).ToString(), "()");
    EXPECT_EQ(Permutation::FromImage({2, 0, 1, 4, 3}), p);
    EXPECT_EQ(p.Cycles(), (std::vector<std::vector<int>>{{0, 2, 1}, {3, 4}}));
}

TEST(PermutationTest, ComposeInverseAndPowerAgree) {
    const Permutation p = Permutation::Cycle(6, {0, 1, 2, 3});
    const Permutation q = Permutation::FromCycles(6, {{1, 5}, {2, 4}});
    // Then: p first. The piece at 0 goes to 1 under p, then to 5 under q.
    EXPECT_EQ(p.Then(q)(0), 5);
    EXPECT_EQ(q.Then(p)(0), 1);
    EXPECT_NE(p.Then(q), q.Then(p));
    EXPECT_TRUE(p.Then(p.Inverse()).IsIdentity());
    EXPECT_TRUE(p.Inverse().Then(p).IsIdentity());
    EXPECT_EQ(p.Then(q).Inverse(), q.Inverse().Then(p.Inverse()));
    EXPECT_EQ(p.Power(3), p.Inverse()) << "a 4-cycle applied three times undoes one application";
    EXPECT_EQ(p.Power(-1), p.Inverse());
    EXPECT_TRUE(p.Power(4).IsIdentity());
    EXPECT_TRUE(p.Power(0).IsIdentity());
    EXPECT_EQ(p.Order(), 4);
    EXPECT_EQ(Permutation::FromCycles(7, {{0, 1, 2}, {3, 4, 5, 6}}).Order(), 12);
}

TEST(PermutationTest, ParityCountsSwaps) {
    struct Case {
        std::vector<std::vector<int>> cycles;
        bool even;
    };
    const Case cases[] = {
        {{}, true},                   // identity
        {{{0, 1}}, false},            // one swap
        {{{0, 1, 2}}, true},          // a 3-cycle is two swaps
        {{{0, 1, 2, 3}}, false},      // a ring of four shifting by one: odd
        {{{0, 1}, {2, 3}}, true},     // two swaps
        {{{0, 1, 2, 3, 4}}, true},    // a ring of five
        {{{0, 1, 2, 3, 4, 5}}, false} // a ring of six
    };
    for (const Case& c : cases) {
        const Permutation p = Permutation::FromCycles(6, c.cycles);
        EXPECT_EQ(p.IsEven(), c.even) << p.ToString();
        EXPECT_EQ(p.Then(p).IsEven(), true) << "the square of any permutation is even: " << p.ToString();
    }
}

TEST(PermutationTest, MalformedInputIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* message;
    };
    const Case cases[] = {
        {"repeated image", [] { Permutation::FromImage({0, 0, 1}); }, "position 0 is the image of two positions"},
        {"image out of range", [] { Permutation::FromImage({0, 3, 1}); }, "image 3 is out of range 0..2"},
        {"position used twice", [] { Permutation::FromCycles(4, {{0, 1}, {1, 2}}); }, "position 1 appears in two places"},
        {"position out of range", [] { Permutation::Cycle(3, {0, 3}); }, "position 3 is out of range 0..2"},
        {"sizes differ", [] { Permutation::Identity(2).Then(Permutation::Identity(3)); }, "composing sizes 2 and 3"},
    };
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
