// The locations' saved scores, the star arithmetic, the unlock chain, and what a location that
// cannot be played does to a load request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/hidden_objects/hog_links.hpp"
#include "game/hidden_objects/hog_location_data.hpp"
#include "game/hidden_objects/hog_manager.hpp"

namespace {

using Game::HOG::HOGLocationData;
using Game::Managers::HOGManager;
using LocationType = HOGLocationData::LocationType;

// Segments of different sizes, so that an off-by-one segment shows: stars at 300, 800, 1600, 2800, 4800.
const std::vector<int> TABLE = {300, 500, 800, 1200, 2000};

// Builds a manager with all four locations. The fields are set between BeginConstruction and
// EndConstruction because the manager checks its table and loads the saved scores as it starts up.
// A test must therefore store its scores and open its log capture before calling this. The score
// of 0 given to each record is replaced by the stored one.
HOGManager& MakeManager(engine::World& world, std::vector<int> table = TABLE) {
    world.BeginConstruction();
    engine::GameObject& go = world.CreateObject("HOGManager");
    auto& manager = go.AddComponent<HOGManager>();
    manager.scoresTable = std::move(table);
    for (LocationType type : {LocationType::Maya, LocationType::England, LocationType::DaVinci, LocationType::Steampunk})
        manager.locations.push_back({"templates/" + std::string(HOGLocationData::TypeName(type)) + ".json", type, 0});
    world.EndConstruction(&go);
    return manager;
}

TEST(HogStarsTest, StarsFollowTheSegmentsOfTheScoresTable) {
    engine::World world;
    const HOGManager& manager = MakeManager(world);
    struct Case {
        int score;
        // starScore is the length of the segment being filled, not the total at which its star is
        // earned; remain is what is still missing to the end of that segment. Both are 0 once all
        // five stars are collected.
        int stars, starScore, remain;
        float fill;
    };
    // Each star owns a fifth of the bar, whatever the length of its segment. A score of 1200 has
    // passed 300 and 800, so two stars are full (0.4); it is 400 into a segment of 800, which adds
    // 0.2 * 400 / 800 = 0.1 and gives 0.5. A negative score is clamped for the bar but not for the
    // remainder: -50 needs 300 + 50 = 350.
    const Case cases[] = {
        {0, 0, 300, 300, 0.0f},
        {-50, 0, 300, 350, 0.0f},  // below nothing: the bar stays empty
        {150, 0, 300, 150, 0.1f},
        {299, 0, 300, 1, 0.2f * 299 / 300},
        {300, 1, 500, 500, 0.2f},  // exactly the end of a segment: that star is collected
        {301, 1, 500, 499, 0.2f + 0.2f / 500},
        {800, 2, 800, 800, 0.4f},
        {1200, 2, 800, 400, 0.5f},
        {1600, 3, 1200, 1200, 0.6f},
        {4799, 4, 2000, 1, 0.8f + 0.2f * 1999 / 2000},
        {4800, 5, 0, 0, 1.0f},
        {100000, 5, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        EXPECT_EQ(manager.GetStarsCount(c.score), c.stars);
        EXPECT_EQ(manager.GetStarScore(c.score), c.starScore);
        EXPECT_EQ(manager.GetStarRemainScore(c.score), c.remain);
        // The fill is a sum of float fractions, so it is compared with a small tolerance, while
        // the three integer results must match exactly.
        EXPECT_NEAR(manager.CalculateStarsFill(c.score), c.fill, 1e-6f);
    }
}

TEST(HogStarsTest, TotalsCountFiveStarsPerLocationAndWhatTheSavedScoresEarned) {
    prefs_test::QuietLog quiet;
    // The total is five stars times four locations whatever the table holds, even with just two
    // segments. Collected stars do depend on the table, so they are checked for the first one
    // only.
    for (const std::vector<int>& table : {TABLE, std::vector<int>{1, 1, 1, 1, 1}, std::vector<int>{10, 20}}) {
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.SetInt("HOGLocationMaya.Score", 300);
        store.SetInt("HOGLocationEngland.Score", 1599);
        store.SetInt("HOGLocationSteampunk.Score", 9999);  // DaVinci was never played
        const HOGManager& manager = MakeManager(world, table);
        EXPECT_EQ(manager.GetTotalStars(), 20);
        if (table == TABLE) {
            // 300 is exactly one star, 1599 is one point short of the third, a location without a
            // stored score gives none, and 9999 is past the last segment and stops at five.
            EXPECT_EQ(manager.GetCollectedStarsCount(), 1 + 2 + 0 + 5);
        }
    }
}

TEST(HogStarsTest, AScoresTableThatIsNotFivePositiveSegmentsIsReported) {
    prefs_test::QuietLog quiet;
    // One table for each way to be wrong: empty, too short, a zero segment, a negative segment.
    // The check runs while the manager is created, so the log capture has to exist before
    // MakeManager.
    const std::vector<std::vector<int>> bad = {{}, {100, 200, 300, 400}, {100, 200, 0, 400, 500}, {100, -1, 300, 400, 500}};
    for (const auto& table : bad) {
        SCOPED_TRACE(::testing::PrintToString(table));
        engine::World world;
        engine::LogCapture log;
        const HOGManager& manager = MakeManager(world, table);
        EXPECT_TRUE(log.Contains("HOGManager: scoresTable needs 5 positive entries")) << ::testing::PrintToString(log.Lines());
        // The arithmetic stays defined: no division by an empty segment.
        const float fill = manager.CalculateStarsFill(250);
        // For a rejected table only the range of the bar is fixed, not its exact value. With the
        // empty table, for instance, there is no segment that 250 could fall into.
        EXPECT_GE(fill, 0.0f);
        EXPECT_LE(fill, 1.0f);
    }
    // The counterpart: a valid table in a fresh world, with a fresh capture, must not be reported.
    engine::World world;
    engine::LogCapture log;
    MakeManager(world);
    EXPECT_FALSE(log.Contains("scoresTable"));
}

TEST(HogLocationDataTest, EachLocationSavesItsScoreUnderItsOwnKey) {
    const struct {
        LocationType type;
        const char* key;
    } cases[] = {
        {LocationType::Maya, "HOGLocationMaya.Score"},
        {LocationType::England, "HOGLocationEngland.Score"},
        {LocationType::DaVinci, "HOGLocationDaVinci.Score"},
        {LocationType::Steampunk, "HOGLocationSteampunk.Score"},
    };
    prefs_test::TempFolder folder;
    engine::World world;
    auto& store = world.GetSystem<engine::Preferences>();
    store.Open(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(HOGLocationData::ScoreKey(c.type), c.key);
        // The record starts at 77 so that Load has to overwrite it; with a start of 0, a Load that
        // did nothing would pass as well.
        HOGLocationData data{"", c.type, 77};
        data.Load(store);
        EXPECT_EQ(data.score, 0) << "a key never written loads as 0";

        data.IncreaseScore(120);
        data.IncreaseScore(30);
        EXPECT_EQ(data.score, 150);
        // In the later rounds this also shows that saving the earlier locations did not write this
        // one's key.
        EXPECT_FALSE(store.HasKey(c.key)) << "increasing does not save";
        data.Save(store);
        EXPECT_EQ(store.GetInt(c.key), 150);
        engine::PreferenceStore onDisk;
        // The score passes through three stages: the record, then the preferences in memory after
        // Save, then the file once the caller flushes. This store reads the file, which is still
        // without the key.
        onDisk.Open(folder.path());
        EXPECT_FALSE(onDisk.HasKey(c.key)) << "saving leaves the flush to the caller";

        // A new record, starting from 0, proves that the 150 comes from the preferences and not
        // from the object that saved it.
        HOGLocationData again{"", c.type, 0};
        again.Load(store);
        EXPECT_EQ(again.score, 150);
    }
    for (const auto& c : cases) EXPECT_EQ(store.GetInt(c.key), 150) << "the keys do not overwrite each other";
}

TEST(HogUnlockChainTest, EachLocationNeedsThreeStarsOnTheOneBefore) {
    // Stored scores of Maya, England, DaVinci; whether England, DaVinci, Steampunk are playable.
    struct Case {
        int maya, england, davinci;
        bool englandOpen, davinciOpen, steampunkOpen;
    };
    // Three stars take 300 + 500 + 800 = 1600 points, so 1599 and 1600 lie on either side of the
    // limit. In the fifth row England stays closed, yet its own 4800 points still open DaVinci:
    // the chain looks one step back and does not ask whether the earlier location is itself open.
    const Case cases[] = {
        {0, 0, 0, false, false, false},
        {1599, 0, 0, false, false, false},       // two stars are not enough
        {1600, 0, 0, true, false, false},        // three stars open the next
        {1600, 1600, 0, true, true, false},
        {0, 4800, 4800, false, true, true},      // each needs only the one before it
        {4800, 4800, 1600, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maya) + ", " + std::to_string(c.england) + ", " + std::to_string(c.davinci));
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.SetInt("HOGLocationMaya.Score", c.maya);
        store.SetInt("HOGLocationEngland.Score", c.england);
        store.SetInt("HOGLocationDaVinci.Score", c.davinci);
        const HOGManager& manager = MakeManager(world);
        EXPECT_TRUE(manager.IsLocationUnlocked(LocationType::Maya)) << "the first is always free";
        EXPECT_EQ(manager.IsLocationUnlocked(LocationType::England), c.englandOpen);
        EXPECT_EQ(manager.IsLocationUnlocked(LocationType::DaVinci), c.davinciOpen);
        EXPECT_EQ(manager.IsLocationUnlocked(LocationType::Steampunk), c.steampunkOpen);
        // The first location has no predecessor, which is reported as an empty optional.
        EXPECT_EQ(manager.GetRequiredLocation(LocationType::Maya), std::nullopt);
        EXPECT_EQ(manager.GetRequiredLocation(LocationType::DaVinci), LocationType::England);
    }
}

TEST(HogUnlockChainTest, ALockedOrUnknownLocationDoesNotLoad) {
    // Counts CloseGates, the first request of an accepted load, and ignores the rest. It drops the
    // callback without running it, so a load that was accepted stays pending.
    struct Recorder : Game::HOG::IHOGLinks {
        int closes = 0;
        void CloseGates(std::function<void()>) override { ++closes; }
        void UnlockGates(std::function<void()>) override {}
        void HideDialogAtOnce() override {}
        void ShowHogScreen() override {}
        void ShowMenuScreen() override {}
        void ShowPauseDialog() override {}
        void ShowMessage(const std::string&, float) override {}
        void LinkObject(Game::HOG::HOGObject&) override {}
        void UnlinkObject(Game::HOG::HOGObject&) override {}
        void PlayUnlinkingAnimation(Game::HOG::HOGObject&) override {}
        void UnlinkAll() override {}
        void CompleteLevel() override {}
    };
    prefs_test::QuietLog quiet;
    engine::World world;
    auto recorder = std::make_unique<Recorder>();
    // The reference is taken before the pointer is moved away; from then on the links system owns
    // the recorder, and the reference is valid only as long as that system keeps it.
    Recorder& links = *recorder;
    world.GetSystem<Game::HOG::HOGLinks>().Replace(std::move(recorder));
    HOGManager& manager = MakeManager(world);
    // Steampunk was added last, so this removes its record. The locations are looked up at each
    // request, so changing the list after creation takes effect.
    manager.locations.pop_back();  // no Steampunk record

    engine::LogCapture log;
    // Maya has no stored score and so no stars, which keeps England closed.
    manager.LoadLocation(LocationType::England);
    EXPECT_TRUE(log.Contains("HOGManager: location England is still locked"));
    manager.LoadLocation(LocationType::Steampunk);
    // A value outside the four locations must be turned away like one without a record, before the
    // gates are touched.
    manager.LoadLocation(static_cast<LocationType>(9));
    EXPECT_EQ(links.closes, 0);
    EXPECT_FALSE(manager.loading());
    EXPECT_EQ(manager.GetDataByType(LocationType::Steampunk), nullptr);

    manager.LoadLocation(LocationType::Maya);
    EXPECT_EQ(links.closes, 1);
    // Loading is reported as soon as the gates are asked to close. Since the recorder does not run
    // the callback, this test goes no further than the accepted request.
    EXPECT_TRUE(manager.loading());
}

}  // namespace
