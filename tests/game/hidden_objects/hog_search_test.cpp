// The search rules on their own: the queue and the list, scoring with the multiplier, the end of
// the search, the marker pool and the hint's choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/hidden_objects/hog_search.hpp"

namespace {

using Game::HOG::HOGSearch;

// The split is min(objects, 3) listed and min(objects, 6) minus those queued: five objects give 3
// and 2, ten give 3 and 3 with four left out.
TEST(HogSearchTest, UpToSixDistinctObjectsAreQueuedAndThreeListedAtOnce) {
    struct Case {
        int objects;
        size_t listed, queued;
    };
    const Case cases[] = {{10, 3, 3}, {7, 3, 3}, {6, 3, 3}, {5, 3, 2}, {4, 3, 1}, {3, 3, 0}, {2, 2, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::to_string(c.objects) + " objects, seed " + std::to_string(seed));
            engine::Random random(seed);
            HOGSearch search;
            const std::vector<int> listed = search.Start(c.objects, random);
            EXPECT_EQ(listed, search.listed());
            EXPECT_EQ(listed.size(), c.listed);
            EXPECT_EQ(search.queue().size(), c.queued);
            // A set drops repeats, so its size falls short of the sum if an object appears twice
            // in the list, in the queue or across the two.
            std::set<int> drawn(listed.begin(), listed.end());
            drawn.insert(search.queue().begin(), search.queue().end());
            EXPECT_EQ(drawn.size(), c.listed + c.queued) << "no object is drawn twice";
            // The set is sorted, so checking its smallest and largest member bounds all of them.
            // Dereferencing needs a non-empty set, which the one or more objects of each case
            // provide.
            EXPECT_GE(*drawn.begin(), 0);
            EXPECT_LT(*drawn.rbegin(), c.objects);

            // Picking each listed object lets the queue move up; the search ends with the last one.
            int picks = 0;
            while (!search.listed().empty()) {
                EXPECT_FALSE(search.finished());
                const int next = search.listed().front();
                // Find has to come before Pick, since picking an object not yet found does nothing
                // and this loop would never end.
                search.Find(next);
                search.Pick(next);
                ++picks;
            }
            EXPECT_EQ(picks, static_cast<int>(c.listed + c.queued));
            EXPECT_TRUE(search.finished());
        }
    }
}

// Indexes are below ten, so ten distinct values mean that each was seen. With an even draw, a
// given index missing first place in 300 seeds has a chance of 0.9^300, about 2e-14.
TEST(HogSearchTest, EveryObjectCanBeDrawnAndComeFirst) {
    std::set<int> queued, first;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random random(seed);
        HOGSearch search;
        search.Start(10, random);
        first.insert(search.listed().front());
        queued.insert(search.listed().begin(), search.listed().end());
        queued.insert(search.queue().begin(), search.queue().end());
    }
    EXPECT_EQ(queued.size(), 10u);
    EXPECT_EQ(first.size(), 10u);
}

TEST(HogSearchTest, AnEmptyPictureNeverFinishes) {
    engine::Random random;
    HOGSearch search;
    EXPECT_TRUE(search.Start(0, random).empty());
    // An empty list alone does not count as finished; with nothing drawn there is no last pick to
    // end the search.
    EXPECT_FALSE(search.finished());
    EXPECT_EQ(search.ChooseHint(random), -1);
}

TEST(HogSearchTest, FindsScoreWithAGrowingMultiplierThatAMissResets) {
    // F: find the first listed object and pick it; M: a miss. The score and multiplier after each step.
    struct Case {
        std::string moves;
        std::vector<int> scores;
        std::vector<int> multipliers;
    };
    // A find raises the multiplier by one, up to 5, then scores 100 times it: six in a row give
    // 100+200+300+400+500+500 = 2000. A miss sets the multiplier to 0 and keeps the score, so
    // FFMFFF ends at 300+600 = 900.
    const Case cases[] = {
        {"FFFFFF", {100, 300, 600, 1000, 1500, 2000}, {1, 2, 3, 4, 5, 5}},
        {"FMF", {100, 100, 200}, {1, 0, 1}},
        {"MMF", {0, 0, 100}, {0, 0, 1}},
        {"FFMFFF", {100, 300, 300, 400, 600, 900}, {1, 2, 0, 1, 2, 3}},
        {"FFFFFMF", {100, 300, 600, 1000, 1500, 1500, 1600}, {1, 2, 3, 4, 5, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        engine::Random random(7);
        HOGSearch search;
        search.Start(10, random);
        for (size_t i = 0; i < c.moves.size(); ++i) {
            if (c.moves[i] == 'F') {
                const int object = search.listed().front();
                const int before = search.score();
                const int points = search.Find(object);
                EXPECT_EQ(points, search.score() - before);
                // Without the pick the found object would stay at the front, and the next F would
                // find it again for 0 points.
                search.Pick(object);
            } else {
                search.Miss(10);
            }
            EXPECT_EQ(search.score(), c.scores[i]) << "after move " << i;
            EXPECT_EQ(search.multiplier(), c.multipliers[i]) << "after move " << i;
        }
    }
}

TEST(HogSearchTest, AFoundObjectStaysListedUntilPickedAndScoresOnce) {
    engine::Random random(3);
    HOGSearch search;
    search.Start(10, random);
    const std::vector<int> listed = search.listed();
    // Taking the middle object shows that picking closes the gap and adds the newcomer at the end,
    // rather than putting it in the freed place.
    const int object = listed[1];
    const int decoy = [&] {
        for (int i = 0; i < 10; ++i)
            if (!search.IsListed(i) && std::find(search.queue().begin(), search.queue().end(), i) == search.queue().end())
                return i;
        return -1;
    }();
    ASSERT_GE(decoy, 0);

    EXPECT_EQ(search.Find(object), 100);
    EXPECT_EQ(search.Find(object), 0) << "found once";
    EXPECT_EQ(search.Find(decoy), 0) << "a decoy is never found";
    EXPECT_TRUE(search.Pick(decoy).empty());
    EXPECT_TRUE(search.Pick(listed[0]).empty()) << "an object not found yet cannot be picked";
    EXPECT_EQ(search.listed(), listed) << "the found object keeps its place while it fades";
    EXPECT_EQ(search.score(), 100);

    // Read before the pick, which takes this object off the queue and returns it as newly listed.
    const int next = search.queue().front();
    EXPECT_EQ(search.Pick(object), (std::vector<int>{next}));
    EXPECT_EQ(search.listed(), (std::vector<int>{listed[0], listed[2], next}));
    EXPECT_TRUE(search.Pick(object).empty()) << "picked once";
}

TEST(HogSearchTest, MarkersAreUsedInTurnTheEleventhMissReusingTheFirst) {
    HOGSearch search;
    std::vector<int> used;
    for (int i = 0; i < 12; ++i) used.push_back(search.Miss(10));
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(search.Miss(0), -1) << "without markers a miss marks nothing";
    EXPECT_EQ(search.multiplier(), 0);
}

TEST(HogSearchTest, AHintPointsOnlyAtObjectsStillSought) {
    engine::Random random(11);
    HOGSearch search;
    // Three objects are all listed and leave the queue empty, so no newcomer appears and three
    // picks end the search.
    search.Start(3, random);
    const std::vector<int> listed = search.listed();
    search.Find(listed[0]);
    search.Find(listed[2]);
    // One candidate is left, so the random choice has to give it each time; repeating makes a
    // wrongly included object likely to show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(search.ChooseHint(random), listed[1]);
    search.Find(listed[1]);
    EXPECT_EQ(search.ChooseHint(random), -1) << "every listed object is fading";
    for (int object : listed) search.Pick(object);
    EXPECT_TRUE(search.finished());
    EXPECT_EQ(search.ChooseHint(random), -1);
}

}  // namespace
