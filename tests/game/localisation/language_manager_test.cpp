// The language manager: texts in the player's language, and changing it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/core/game_events.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/managers/game_manager.hpp"

using engine::SystemLanguage;
using Game::ChangeLanguageEvent;
using Game::Managers::EventsManager;
using Game::Managers::GameManager;
using Game::Managers::LanguageManager;

namespace {

// Records the language that the game reports whenever a change is announced.
struct LanguageListener : engine::Component {
    // Holds the language asked from the manager during the event, so an announcement sent before
    // the new language is in place would show up here as the old one.
    std::vector<SystemLanguage> heard;
    void OnChangeLanguage(ChangeLanguageEvent&) { heard.push_back(LanguageManager::CurrentLanguage()); }
};

// A small world with the event, game and language managers and one listener, on top of a
// preference store in a temporary folder. No language is chosen in advance, so each test starts
// from the default.
class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is opened before any manager exists, so what they read and save goes to the
        // temporary folder.
        world.GetSystem<engine::Preferences>().Open(folder.path());
        events = &world.CreateObject("Events").AddComponent<EventsManager>();
        game = &world.CreateObject("Game").AddComponent<GameManager>();
        languages = &world.CreateObject("Language").AddComponent<LanguageManager>();
        listener = &world.CreateObject("Listener").AddComponent<LanguageListener>();
        events->AddListener(listener, &LanguageListener::OnChangeLanguage);
    }
    engine::Preferences& store() { return world.GetSystem<engine::Preferences>(); }

    // Declared before the world and therefore destroyed after it, so the folder outlives the
    // preferences that use it.
    prefs_test::TempFolder folder;
    engine::World world;
    // The world owns the objects behind these pointers; `game` must not be used once a test has
    // destroyed its object.
    EventsManager* events = nullptr;
    GameManager* game = nullptr;
    LanguageManager* languages = nullptr;
    LanguageListener* listener = nullptr;
};

}  // namespace

TEST_F(LanguageManagerTest, ChangeLanguageSavesThenAnnounces) {
    EXPECT_EQ(LanguageManager::Instance(), languages);
    EXPECT_EQ(languages->GetValue("Hint"), "Hint") << "a device of unknown language starts in English";

    languages->ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(game->GetPreferencesData().language, SystemLanguage::German);
    EXPECT_EQ(store().GetInt("Game.Language", -1), 15);
    EXPECT_TRUE(store().store().dirty()) << "the change waits for the next flush";
    EXPECT_EQ(listener->heard, std::vector<SystemLanguage>{SystemLanguage::German})
        << "listeners see the new language";
    EXPECT_EQ(languages->GetValue("Hint"), "Hinweis");

    // Choosing the current language again saves and announces it again.
    store().SetInt("Game.Language", 10);
    // The store was just set to 10 directly, so finding 15 again shows that the manager really
    // writes, even when the language is the same as before.
    languages->ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(store().GetInt("Game.Language", -1), 15);

    languages->ChangeLanguage(SystemLanguage::Ukrainian);
    EXPECT_EQ(store().GetInt("Game.Language", -1), 38) << "the chosen code is stored as it is";
    // Ukrainian shares the Russian texts, while the stored code stays Ukrainian's own 38.
    EXPECT_EQ(languages->GetValue("Hint"), "Подсказка");
}

TEST_F(LanguageManagerTest, WithoutTheLevelFlowTextsAreEnglishAndChangesAreRefused) {
    prefs_test::QuietLog quiet;
    // French is chosen first so that the English text below can only come from the missing
    // GameManager, not from a language that was English all along.
    languages->ChangeLanguage(SystemLanguage::French);
    world.DestroyImmediate(&game->gameObject());

    EXPECT_EQ(languages->GetValue("Hint"), "Hint");
    engine::LogCapture log(engine::LogLevel::Error);
    languages->ChangeLanguage(SystemLanguage::German);
    EXPECT_TRUE(log.Contains("without a GameManager"));
    EXPECT_EQ(listener->heard.size(), 1u) << "only the first change was announced";
    // 14 is the code saved for French: the refused change to German did not reach the store.
    EXPECT_EQ(store().GetInt("Game.Language", -1), 14);
}
