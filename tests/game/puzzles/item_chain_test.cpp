// Item chains: what each step needs, and the three rooms' chains proved to the open door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/item_chain.hpp"
#include "game/puzzles/search.hpp"

namespace {

using namespace Game::Puzzles;

// Plays item chains by action name: one helper looks the name up and asks whether the action is
// open in a state, the other applies a list of actions in order and returns the state they lead
// to. Each run starts from SolvedState(), which here is the state before any action, not the
// finished chain; IsSolved() tells when the door is reached. Some tests play a chain by hand and
// probe the refusals between steps, while a table gives whole chains to the search and checks
// whether and in how many steps they end.
bool Can(const ItemChainModel& chain, const ItemChainModel::State& s, const std::string& action) {
    const int a = chain.ActionIndex(action);
    EXPECT_GE(a, 0) << "no action '" << action << "'";
    return chain.Available(s, a);
}

// The state is taken by value, so the caller's copy stays as it was and a test can branch from it
// later.
ItemChainModel::State Do(const ItemChainModel& chain, ItemChainModel::State s, const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
        EXPECT_TRUE(Can(chain, s, action)) << action << " in " << chain.ToString(s);
        s = chain.Apply(s, chain.ActionIndex(action));
    }
    return s;
}

TEST(ItemChainTest, BulletsWaitForTheRevolverAndTheOthersForTheFirst) {
    const ItemChainModel chain = RevolverAndLocks(3, 2);
    auto s = chain.SolvedState();
    EXPECT_FALSE(Can(chain, s, "pick the first bullet"));
    s = Do(chain, s, {"open the drawer"});
    EXPECT_FALSE(Can(chain, s, "pick the first bullet")) << "not before the empty revolver";
    s = Do(chain, s, {"pick the empty revolver"});
    EXPECT_FALSE(Can(chain, s, "pick a bullet")) << "the others not before the first";
    s = Do(chain, s, {"pick the first bullet", "pick a bullet", "load the revolver", "shoot lock 0"});
    EXPECT_EQ(s[static_cast<size_t>(chain.Fact("empty revolvers"))], 1) << "each shot gives the empty revolver back";
    EXPECT_FALSE(Can(chain, s, "shoot lock 0")) << "a lock is shot away once";
    s = Do(chain, s, {"load the revolver", "shoot lock 1"});
    EXPECT_TRUE(chain.IsSolved(s));
    // Three bullets were given and only two picked, so the empty list shows that a finished chain
    // offers no moves even with an item left over.
    EXPECT_TRUE(chain.Moves(s).empty());
}

TEST(ItemChainTest, TheRoomsChainsReachTheDoor) {
    struct Case {
        const char* room;
        ItemChainModel chain;
        bool solvable;
        size_t steps;
    };
    // The step counts can be checked by hand. Two locks take 8: drawer, revolver, two bullets, two
    // loads, two shots. The scorpion takes 9: three moves of the vase, then a pick and a lock for
    // each of three keys. The skull takes 6: stone, gem, eye, button, gem, eye.
    const Case cases[] = {
        {"revolver, two bullets, two locks", RevolverAndLocks(2, 2), true, 8},
        {"revolver, one bullet, two locks", RevolverAndLocks(1, 2), false, 0},  // one bullet, one shot
        {"scorpion and three keys", ScorpionAndKeys(), true, 9},
        {"stone and skull", StoneAndSkull(), true, 6},
    };
    for (const Case& c : cases) {
        const auto result = Solve(c.chain, c.chain.SolvedState());
        EXPECT_EQ(result.solved, c.solvable) << c.room;
        // A search cut off by its limit would also report no solution, so this makes the
        // unsolvable row a real proof.
        EXPECT_FALSE(result.limitReached) << c.room;
        if (c.solvable) {
            EXPECT_EQ(result.moves.size(), c.steps) << c.room << ": " << ToString(c.chain, result.moves);
        }
    }
}

TEST(ItemChainTest, TheVaseCanBeSlidOnlyOnceItCoversTheScorpion) {
    const ItemChainModel chain = ScorpionAndKeys();
    auto s = chain.SolvedState();
    EXPECT_FALSE(Can(chain, s, "slide the vase away"));
    EXPECT_FALSE(Can(chain, s, "pick key 0")) << "the scorpion guards it";
    s = Do(chain, s, {"pick the vase", "drop the vase over the scorpion"});
    EXPECT_FALSE(Can(chain, s, "pick key 0")) << "under the vase";
    s = Do(chain, s, {"slide the vase away", "pick key 0", "pick key 2", "put key 2 in its lock", "pick key 1"});
    s = Do(chain, s, {"put key 1 in its lock"});
    EXPECT_FALSE(chain.IsSolved(s)) << "the locks fill in any order; all three are needed";
    s = Do(chain, s, {"put key 0 in its lock"});
    EXPECT_TRUE(chain.IsSolved(s));
}

TEST(ItemChainTest, TheGemsComeInEitherOrderAndTheStoneBreaksThroughOnlyFromAbove) {
    const ItemChainModel chain = StoneAndSkull();
    const auto byStone = Do(chain, chain.SolvedState(), {"drop the stone through the floor", "pick a gem", "set a gem in the skull"});
    EXPECT_EQ(byStone[static_cast<size_t>(chain.Fact("eyes filled"))], 1) << "the first gem fills the left eye";
    EXPECT_TRUE(chain.IsSolved(Do(chain, byStone, {"press the wall button", "pick a gem", "set a gem in the skull"})));

    struct Case {
        engine::Vec2 release;
        bool breaks;
    };
    // The points straddle the limits: x = -2 still breaks the floor and -2.01 does not, y = 1 does
    // and 0.99 does not. Each false case fails on one coordinate only.
    for (Case c : {Case{{2.5f, 3}, false}, Case{{1, 1}, true}, Case{{-2, 1}, true}, Case{{0, 0.99f}, false}, Case{{-2.01f, 5}, false}})
        EXPECT_EQ(StoneBreaksFloor(c.release), c.breaks) << c.release.x << ", " << c.release.y;
    // The next line gives 0.1 s for a drop of one unit; at that rate these eleven units would take
    // 1.1 s, so the cap decides the result.
    EXPECT_FLOAT_EQ(StoneFallSeconds(1.0f, -10.0f), 0.4f) << "at most 0.4 s";
    EXPECT_FLOAT_EQ(StoneFallSeconds(1.0f, 0.0f), 0.1f);
    EXPECT_FLOAT_EQ(StoneFallSeconds(0.0f, 0.0f), 0.0f);
}

}  // namespace
