// Saved progress: the level and preference records, their keys and defaults, and the manager that
// loads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/device_language.hpp"

using engine::SystemLanguage;
using Game::Data::LevelData;
using Game::Data::PreferencesData;
using Game::Managers::AudioState;
using Game::Managers::GameManager;
using State = Game::Data::LevelData::State;

namespace {

// A manager configured the way its template would be, created once the fields are set.
GameManager& CreateGameManager(engine::World& world, int levelCount, int maxLevelId) {
    // The level list and maxLevelId have to be in place before EndConstruction: the callers look
    // at loaded levels as soon as this function returns, and nothing here triggers a load
    // afterwards.
    world.BeginConstruction();
    engine::GameObject& object = world.CreateObject("GameManager");
    auto& manager = object.AddComponent<GameManager>();
    manager.maxLevelId = maxLevelId;
    // Each level gets just a path, such as "levels/level1" for i = 0. The id is left at its
    // default, so an id seen later was given by the manager. A levelCount of 0 leaves the list
    // empty.
    for (int i = 0; i < levelCount; ++i) {
        LevelData level;
        level.path = "levels/level" + std::to_string(i + 1);
        manager.levels.push_back(level);
    }
    world.EndConstruction(&object);
    return manager;
}

// What another run would read from the disk.
int StoredOnDisk(const std::filesystem::path& folder, const std::string& key) {
    // A second store opened on the same folder sees what was flushed there, not what the first
    // store still holds in memory. The fallback -1 stands for a missing key, since no value stored
    // in these tests is negative.
    engine::PreferenceStore reread;
    reread.Open(folder);
    return reread.GetInt(key, -1);
}

}  // namespace

TEST(SavedProgressTest, FreshInstallationDefaults) {
    struct Case {
        SystemLanguage device;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {SystemLanguage::Russian, SystemLanguage::Russian},   {SystemLanguage::Ukrainian, SystemLanguage::Russian},
        {SystemLanguage::Belarusian, SystemLanguage::Russian}, {SystemLanguage::English, SystemLanguage::English},
        {SystemLanguage::French, SystemLanguage::English},     {SystemLanguage::German, SystemLanguage::English},
        {SystemLanguage::Spanish, SystemLanguage::English},    {SystemLanguage::Japanese, SystemLanguage::English},
        {SystemLanguage::Unknown, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::systemLanguageName(c.device));
        engine::World world;
        // The language must be set before the manager is created, because the default language is
        // picked while the preferences load.
        world.GetSystem<Game::DeviceLanguage>().language = c.device;
        GameManager& manager = CreateGameManager(world, 4, 4);

        ASSERT_EQ(manager.levels.size(), 4u);
        // Ids follow list position but start at 1, so index 0 becomes level 1. The stored keys are
        // built from these ids, which ties saved progress to the order of the list.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(manager.levels[i].id, i + 1);
        EXPECT_EQ(manager.levels[0].state, State::Opened);
        EXPECT_EQ(manager.levels[1].state, State::Closed);
        EXPECT_EQ(manager.levels[3].state, State::Closed);

        const PreferencesData& prefs = manager.GetPreferencesData();
        EXPECT_EQ(prefs.language, c.expected);
        EXPECT_EQ(prefs.soundState, AudioState::Playing);
        EXPECT_EQ(prefs.vibrationState, AudioState::Playing);
        EXPECT_FALSE(prefs.rated);
        EXPECT_TRUE(prefs.showTutorial);
        EXPECT_EQ(prefs.rateLevel, 10);
        EXPECT_EQ(world.GetSystem<engine::Preferences>().store().size(), 0u) << "loading writes nothing";
    }
}

TEST(SavedProgressTest, LevelStateKeys) {
    // The id is padded with zeros to three digits, so 7 gives "Level007.State". A longer id is
    // written whole rather than cut: 1000 gives "Level1000.State".
    const std::pair<int, const char*> cases[] = {
        {1, "Level001.State"}, {7, "Level007.State"}, {105, "Level105.State"}, {1000, "Level1000.State"}};
    for (const auto& [id, key] : cases) {
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        LevelData level;
        level.id = id;
        // Complete is called without a Load before it and on a store with no folder opened, so the
        // write has to work from a default level and in memory alone.
        level.Complete(store);
        EXPECT_EQ(LevelData::StateKey(id), key);
        ASSERT_EQ(store.store().size(), 1u);
        EXPECT_EQ(store.GetInt(key, -1), 2) << key;
    }
}

TEST(SavedProgressTest, OpenAndCompleteOnlyMoveForwardAndAreFlushedAtOnce) {
    struct Case {
        int stored;  // -1: no key
        bool complete;
        int expected;
    };
    // Open raises a missing key or 0 to 1 but leaves 2 at 2, so reopening a finished level does
    // not lose its completion. Complete gives 2 from either starting point.
    const Case cases[] = {
        {-1, false, 1}, {0, false, 1}, {1, false, 1}, {2, false, 2},  // Open on Completed writes 2 again
        {7, false, 7},                                                 // out of range: held as read
        {-1, true, 2},  {1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + (c.complete ? ", Complete" : ", Open"));
        prefs_test::TempFolder folder;
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        // For -1 nothing is written, so Load meets a missing key rather than a stored -1.
        if (c.stored >= 0) store.SetInt("Level005.State", c.stored);
        // Flushing the seed first separates it from the write under test. With 0 seeded and Open
        // called, the disk goes from 0 to 1, which takes a flush made by Open itself.
        store.Flush();

        LevelData level;
        level.id = 5;
        // Open and Complete start from the state held in the level, so Load must come first. A
        // default level is Closed and would not know about a stored 2 or 7.
        level.Load(store);
        if (c.complete)
            level.Complete(store);
        else
            level.Open(store);
        EXPECT_EQ(static_cast<int>(level.state), c.expected);
        EXPECT_EQ(StoredOnDisk(folder.path(), "Level005.State"), c.expected);
    }
}

TEST(SavedProgressTest, PreferencesKeepTheirEncodings) {
    engine::World world;
    auto& store = world.GetSystem<engine::Preferences>();
    // A flag other than 0 or 1 still reads as true. Save later writes it back as 1, so the 5 does
    // not survive a load and save.
    store.SetInt("Game.Rated", 5);
    store.SetInt("Game.ShowTutorial", 0);
    // The two audio keys run against their names: a stored 1 loads as Muted, and Muted is saved as
    // 1. Turning the meaning round would flip the setting for progress already stored.
    store.SetInt("Game.SoundsEnabled", 1);
    store.SetInt("Game.VibrationsEnabled", 1);
    store.SetInt("Game.RateLevel", 30);
    store.SetInt("Game.Language", 15);

    PreferencesData prefs;
    // The second argument is the device's language, a fallback for when no language is stored.
    // Here 15 is stored and loads as German, so Russian is not used.
    prefs.Load(store, SystemLanguage::Russian);
    EXPECT_TRUE(prefs.rated);
    EXPECT_FALSE(prefs.showTutorial);
    EXPECT_EQ(prefs.soundState, AudioState::Muted);
    EXPECT_EQ(prefs.vibrationState, AudioState::Muted);
    EXPECT_EQ(prefs.rateLevel, 30);
    EXPECT_EQ(prefs.language, SystemLanguage::German) << "a stored language wins over the device's";

    prefs.Save(store);
    const std::pair<const char*, int> written[] = {{"Game.Language", 15},     {"Game.SoundsEnabled", 1},
                                                   {"Game.VibrationsEnabled", 1}, {"Game.Rated", 1},
                                                   {"Game.RateLevel", 30},     {"Game.ShowTutorial", 0}};
    for (const auto& [key, value] : written) EXPECT_EQ(store.GetInt(key, -1), value) << key;
    // Save rewrites the same six keys that were seeded and adds none. A new or renamed key would
    // change this count.
    EXPECT_EQ(store.store().size(), 6u);
}

TEST(SavedProgressTest, PreferencesSaveWaitsForApplyDataChangesToFlush) {
    prefs_test::TempFolder folder;
    engine::World world;
    // The folder is opened before the manager exists, so its preferences load from this store and
    // later flushes have somewhere to go.
    world.GetSystem<engine::Preferences>().Open(folder.path());
    GameManager& manager = CreateGameManager(world, 0, 0);

    manager.GetPreferencesData().showTutorial = false;
    // GetPreferencesData returns a reference to the manager's own record, so the edit above needs
    // no setter. SavePreferences copies that record into the store in memory, and the disk still
    // has no key.
    manager.SavePreferences();
    EXPECT_EQ(StoredOnDisk(folder.path(), "Game.ShowTutorial"), -1) << "saved, not flushed";

    // This second change is not followed by SavePreferences. That 30 still reaches the disk shows
    // ApplyDataChanges saves the record before it flushes.
    manager.GetPreferencesData().rateLevel = 30;
    manager.ApplyDataChanges();
    EXPECT_EQ(StoredOnDisk(folder.path(), "Game.ShowTutorial"), 0);
    EXPECT_EQ(StoredOnDisk(folder.path(), "Game.RateLevel"), 30);
}

TEST(GameManagerTest, LoadsOnlyThePlayableLevelsAndClampsTheirCount) {
    prefs_test::QuietLog quiet;
    {
        engine::World world;
        // The state is seeded before the manager is created because levels are read during its
        // creation. Level 2 sits at index 1.
        world.GetSystem<engine::Preferences>().SetInt("Level002.State", 2);
        GameManager& manager = CreateGameManager(world, 3, 2);
        EXPECT_EQ(manager.maxLevelId, 2);
        EXPECT_EQ(manager.levels[1].state, State::Completed);
        EXPECT_EQ(manager.levels[2].id, 0) << "beyond maxLevelId: never loaded";
        EXPECT_EQ(manager.levels[2].state, State::Closed);
    }
    {
        // The capture has to exist before the manager, since the error is logged while the manager
        // is being created.
        engine::LogCapture log(engine::LogLevel::Error);
        engine::World world;
        // Five playable levels are asked for and three listed, so the count drops to 3 and the
        // third level is still loaded.
        GameManager& manager = CreateGameManager(world, 3, 5);
        EXPECT_TRUE(log.Contains("Max level id can't be more than levels count"));
        EXPECT_EQ(manager.maxLevelId, 3);
        EXPECT_EQ(manager.levels[2].id, 3);
    }
    {
        // Left out of the template: every listed level plays, so adding a room needs no count.
        engine::LogCapture log(engine::LogLevel::Error);
        engine::World world;
        // The constant is replaced by the length of the list, here 4, and takes a path that logs
        // no error, unlike a count that is too large.
        GameManager& manager = CreateGameManager(world, 4, GameManager::EVERY_LISTED_LEVEL);
        EXPECT_EQ(manager.maxLevelId, 4);
        EXPECT_EQ(manager.levels[3].id, 4);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(GameManagerTest, TheFirstInstanceStaysTheSingleton) {
    engine::World world;
    // Expecting null here also requires that managers from earlier tests are no longer reachable
    // once their worlds are gone.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& first = CreateGameManager(world, 0, 0);
    GameManager& second = CreateGameManager(world, 0, 0);
    EXPECT_EQ(GameManager::Instance(), &first);

    // Destruction must be immediate: the next line asks for the instance straight away, with no
    // world update between.
    world.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(GameManager::Instance(), &second) << "once the first is gone, the search finds the other";
}
