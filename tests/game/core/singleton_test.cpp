// The two singleton patterns: the managers' (registered on creation, found in the scene otherwise)
// and the created-on-demand base of CoroutinesExecutor.
#include <gtest/gtest.h>

#include "engine/routine/routine.hpp"
#include "engine/routine/routine_waits.hpp"
#include "engine/scene/world.hpp"
#include "game/core/coroutines_executor.hpp"
#include "game/core/events_manager.hpp"
#include "game/core/manager_singleton.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/managers/game_manager.hpp"

namespace {

// Checks which object Instance() returns as managers are created, disabled and destroyed. This
// minimal manager registers itself in Awake, so the shared rule can be tested without any game
// logic. The slot keeps its first holder while that lives; afterwards Instance() searches the
// scene and keeps what it finds. CoroutinesExecutor differs when the scene has none: it creates a
// host instead of returning null. Instance() takes no world, so each test creates its world before
// asking.
class TestManager : public engine::Component, public Game::ManagerSingleton<TestManager> {
public:
    void Awake() override { RegisterInstance(this); }
};

TEST(ManagerSingletonTest, TheFirstRegisteredStaysAndTheSceneIsSearchedOtherwise) {
    engine::World world;
    EXPECT_EQ(TestManager::Instance(), nullptr);  // none in the scene

    auto& first = world.CreateObject("First").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &first);
    auto& second = world.CreateObject("Second").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &first);  // a second one never replaces the first
    EXPECT_TRUE(second.gameObject().activeSelf());  // ... and is left alone

    // Empties the slot. The second manager was turned away when it registered, so it can only be
    // found by a search.
    world.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(TestManager::Instance(), &second);  // found by searching, inactive or not
    second.gameObject().SetActive(false);
    EXPECT_EQ(TestManager::Instance(), &second);

    // A manager created after the slot was filled by a search does not take it either.
    auto& third = world.CreateObject("Third").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &second);
    // The same again for the third: being refused on creation does not keep it from being found
    // later.
    world.DestroyImmediate(&second.gameObject());
    EXPECT_EQ(TestManager::Instance(), &third);
}

TEST(ManagerSingletonTest, TheGameManagersFollowTheRule) {
    engine::World world;
    auto& events = world.CreateObject("Events").AddComponent<Game::Managers::EventsManager>();
    auto& language = world.CreateObject("Language").AddComponent<Game::Managers::LanguageManager>();
    auto& game = world.CreateObject("Game").AddComponent<Game::Managers::GameManager>();
    // These duplicates come after all three originals, so each registers against a slot that is
    // already taken.
    world.CreateObject("Events2").AddComponent<Game::Managers::EventsManager>();
    world.CreateObject("Language2").AddComponent<Game::Managers::LanguageManager>();
    world.CreateObject("Game2").AddComponent<Game::Managers::GameManager>();
    EXPECT_EQ(Game::Managers::EventsManager::Instance(), &events);
    EXPECT_EQ(Game::Managers::LanguageManager::Instance(), &language);
    EXPECT_EQ(Game::Managers::GameManager::Instance(), &game);
}

// Counts after the wait, so starting the routine adds nothing and each later frame adds one. It
// does not end by itself, and it holds a reference, so the counter must exist for as long as the
// routine is resumed.
engine::Routine CountFrames(int& frames) {
    while (true) {
        co_await engine::WaitNextFrame();
        ++frames;
    }
}

TEST(SingletonTest, CreatesItsHostWhenNoneExistsAndHostsRoutines) {
    engine::World world;
    // The world is empty, so this call has to build both the object and its component; the next
    // call must return the same one.
    Game::CoroutinesExecutor* executor = Game::CoroutinesExecutor::Instance();
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->gameObject().name(), "CoroutinesExecutor");
    EXPECT_EQ(Game::CoroutinesExecutor::Instance(), executor);
    EXPECT_EQ(world.FindObjectsOfType<Game::CoroutinesExecutor>(true).size(), 1u);

    int frames = 0;
    // Run reaches the first wait with the counter at 0, and the two steps below bring it to 2.
    executor->Run(CountFrames(frames));
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(frames, 2);
}

TEST(SingletonTest, UsesTheOneInTheSceneAndKeepsTheFirst) {
    engine::World world;
    auto& placed = world.CreateObject("Placed").AddComponent<Game::CoroutinesExecutor>();
    world.CreateObject("Extra").AddComponent<Game::CoroutinesExecutor>();
    // Both hosts exist before the first request, and the one created first is returned.
    EXPECT_EQ(Game::CoroutinesExecutor::Instance(), &placed);
    EXPECT_EQ(world.FindObjectsOfType<Game::CoroutinesExecutor>(true).size(), 2u);  // nothing created
}

}  // namespace
