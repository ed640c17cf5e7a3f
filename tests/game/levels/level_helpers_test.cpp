// The helpers room code is written with (game/levels/common/): callbacks dropped with their owner,
// a door opening that never comes once its room is gone, tutorial steps that put away only
// themselves, and bus handlers that listen only while their component is enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/core/i_event.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/level_subscriptions.hpp"
#include "game/levels/common/level_tutorial_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/ui/i_tutorial_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace {

// The value tells one send from another, so a listener's record shows which events reached it and
// not just how many.
struct HelperPingEvent : Game::IEvent {
    int value = 0;
};

// Doubles as the plain owner component in the tests about callbacks, doors and hints. Those worlds
// have no EventsManager, so its subscribing on enable also has to cope without a bus.
class HelperListener : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    void OnEnable() override { _events.Subscribe(); }
    void OnDisable() override { _events.Unsubscribe(); }
    void OnPing(HelperPingEvent& e) { heard.push_back(e.value); }
    std::vector<int> heard;

private:
    // Declared after the list that OnPing writes to, so it is destroyed first, as members go in
    // reverse order.
    Game::Levels::LevelSubscriptions<HelperListener> _events{this, &HelperListener::OnPing};
};

// Keeps the shown state's name instead of drawing it; an empty name means that nothing is shown.
class HelperTutorial : public engine::Component, public Game::UI::ITutorialController {
public:
    void ShowState(const std::string& state) override { current = state; }
    void HideState() override { current.clear(); }
    std::string current;
};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(HelperListener);

namespace {

TEST(LevelHelpersTest, AnOwnedCallbackDoesNothingOnceItsOwnerIsGone) {
    engine::World world;
    engine::GameObject& owner = world.CreateObject("Owner");
    auto& component = owner.AddComponent<HelperListener>();
    // Lives on the test's stack and not in the owner, so it can still be read after the owner is
    // destroyed.
    int calls = 0;
    auto callback = Game::Levels::Owned(component, [&calls] { ++calls; });
    callback();
    EXPECT_EQ(calls, 1);
    // Destroys the owner on the spot, without a world step, so the next call already meets a
    // missing owner. If the wrapper did not check for that, the count would reach 2.
    world.DestroyImmediate(&owner);
    callback();
    EXPECT_EQ(calls, 1) << "the room went: the tween's end touches nothing";
}

TEST(LevelHelpersTest, TheDoorOpensAfterItsDelayUnlessItsRoomGoesFirst) {
    // With no level flow in this world, opening the door shows as its logged error.
    const char* opened = "A room was solved without a level flow";
    for (bool roomStays : {true, false}) {
        SCOPED_TRACE(roomStays ? "the room stays" : "the room goes");
        // A fresh capture for each pass, so the error logged while the room stays cannot be
        // mistaken for one when it goes.
        engine::LogCapture log(engine::LogLevel::Error);
        engine::World world;
        engine::GameObject& room = world.CreateObject("Room");
        auto& step = room.AddComponent<HelperListener>();
        Game::Levels::OpenDoorAfter(step, 0.5f);
        world.Step(0.4f);
        EXPECT_FALSE(log.Contains(opened)) << "not before its delay";
        if (!roomStays) world.DestroyImmediate(&room);
        // Brings the total to 0.6 s, past the 0.5 s delay; the first step stopped short of it at
        // 0.4 s.
        world.Step(0.2f);
        // One check covers both passes: the error must be there if the room stayed and must be
        // absent if it went.
        EXPECT_EQ(log.Contains(opened), roomStays);
    }
}

TEST(LevelHelpersTest, AStepMarksItsHintAndSwitchesItsCollidersOff) {
    engine::World world;
    engine::GameObject& hintObject = world.CreateObject("Hint");
    auto& hint = hintObject.AddComponent<Game::Hints::HintAdapter>();
    engine::GameObject& lever = world.CreateObject("Lever");
    auto& first = lever.AddComponent<engine::BoxCollider2D>();
    // A second collider on the same object shows that switching off does not stop at the first one
    // found.
    auto& second = lever.AddComponent<engine::BoxCollider2D>();
    Game::Levels::MarkHintSolved(engine::Weak<Game::Hints::HintAdapter>(&hint));
    Game::Levels::MarkHintSolved({});  // a step without a hint: nothing to mark, nothing breaks
    Game::Levels::SwitchCollidersOff(lever);
    EXPECT_TRUE(hint.IsSolved());
    EXPECT_FALSE(first.enabled());
    EXPECT_FALSE(second.enabled());

    engine::ConfigurationCheck check;
    // An empty hint reference must give exactly one problem, and its field name is what leads a
    // room's author to the mistake.
    Game::Levels::RequireStepHint(check, {});
    ASSERT_EQ(check.problems().size(), 1u);
    EXPECT_EQ(check.problems()[0].field, "_hint");
}

TEST(LevelHelpersTest, ATutorialStepPutsAwayOnlyItselfNeverTheStepShownAfterIt) {
    engine::World world;
    auto& ui = world.CreateObject("UIManager").AddComponent<Game::Managers::UIManager>();
    auto& tutorial = world.CreateObject("Tutorial").AddComponent<HelperTutorial>();
    // The steps are given only a state name, so they reach the controller through the UIManager;
    // it has to be set before the first Show.
    ui.SetTutorialController(&tutorial);
    Game::Levels::LevelTutorialStep pick("PickLever"), use("UseLever");

    pick.Show();
    EXPECT_EQ(tutorial.current, "PickLever");
    use.Show();
    EXPECT_EQ(tutorial.current, "UseLever");
    EXPECT_FALSE(pick.showing());
    pick.PutAway();  // done late: the newer step stays
    EXPECT_EQ(tutorial.current, "UseLever");
    use.PutAway();
    EXPECT_EQ(tutorial.current, "");
    use.PutAway();  // twice is harmless
    EXPECT_FALSE(use.showing());
}

TEST(LevelHelpersTest, HandlersListenWhileTheirComponentIsEnabledAndOnlyOnce) {
    engine::World world;
    auto& bus = world.CreateObject("EventsManager").AddComponent<Game::Managers::EventsManager>();
    auto& listener = world.CreateObject("Listener").AddComponent<HelperListener>();
    HelperPingEvent ping;
    ping.value = 1;
    bus.TriggerEvent(ping);
    listener.SetEnabled(false);
    ping.value = 2;
    bus.TriggerEvent(ping);
    listener.SetEnabled(true);
    // Enabling what is already enabled must not subscribe again: a second subscription would make
    // the list {1, 3, 3} and the listener count 2.
    listener.SetEnabled(true);
    ping.value = 3;
    bus.TriggerEvent(ping);
    // The 2 is missing because it was sent while the component was disabled, and it is not
    // delivered late on enabling. The world is never stepped here, so the handlers have run
    // without waiting for a frame.
    EXPECT_EQ(listener.heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(bus.ListenerCount<HelperPingEvent>(), 1u);
}

}  // namespace
