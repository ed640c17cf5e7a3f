// The event bus: exact-class dispatch, listener identity, and changes made during a dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"

using Game::IEvent;
using Game::Managers::EventsManager;

namespace {

// Drives an EventsManager with small event structs and two recording components, then reads back
// which handlers ran and in what order. Handlers append to g_log, which the fixture clears before
// each test and some tests clear again between triggers. A registration is the pair of receiver
// and member function, and both must match for a removal. The flags on Listener let a handler
// change the bus while it is being called.
struct PingEvent : IEvent { int value = 0; };
// Adds nothing to its base; it exists to show that a listener for PingEvent is not called for a
// derived class.
struct DerivedPingEvent : PingEvent {};
struct OtherEvent : IEvent {};

std::vector<std::string> g_log;

// The world owns the components, so the pointers here do not. bus must be set before either flag
// is switched on, because OnPing uses it without a check.
struct Listener : engine::Component {
    std::string tag;
    EventsManager* bus = nullptr;
    bool removeSelf = false;
    bool addOther = false;
    Listener* other = nullptr;
    void OnPing(PingEvent& e) {
        // Logged before any change to the bus, so the call in which a listener removes itself is
        // still recorded.
        g_log.push_back(tag + ":" + std::to_string(e.value));
        if (removeSelf) bus->RemoveListener(this, &Listener::OnPing);
        if (addOther && other) bus->AddListener(other, &Listener::OnPing);
    }
    void OnPingAgain(PingEvent&) { g_log.push_back(tag + ":again"); }
};

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        bus = &world.CreateObject("Events").AddComponent<EventsManager>();
        a = &world.CreateObject("a").AddComponent<Listener>();
        b = &world.CreateObject("b").AddComponent<Listener>();
        a->tag = "a";
        b->tag = "b";
        a->bus = b->bus = bus;
    }
    engine::World world;
    EventsManager* bus = nullptr;
    Listener* a = nullptr;
    Listener* b = nullptr;
};

TEST_F(EventsManagerTest, SamePairRegistersOnceAndIsRemovedByAnEqualPair) {
    bus->AddListener(a, &Listener::OnPing);
    bus->AddListener(a, &Listener::OnPing);
    bus->AddListener(a, &Listener::OnPingAgain);  // another function of the same receiver is another listener
    PingEvent e;
    e.value = 1;
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:1", "a:again"}));
    bus->RemoveListener(a, &Listener::OnPing);
    bus->RemoveListener(a, &Listener::OnPingAgain);
    // Removing the last listener drops the whole entry for the event class instead of leaving an
    // empty list behind.
    EXPECT_FALSE(bus->HasEntryFor(typeid(PingEvent)));
    bus->RemoveListener(a, &Listener::OnPing);  // never added any more: nothing happens
}

TEST_F(EventsManagerTest, OnlyTheExactClassIsDispatchedInRegistrationOrder) {
    // b goes first although a was created first, so the result tells registration order from
    // creation order.
    bus->AddListener(b, &Listener::OnPing);
    bus->AddListener(a, &Listener::OnPing);
    DerivedPingEvent derived;
    bus->TriggerEvent(derived);
    OtherEvent other;
    bus->TriggerEvent(other);
    EXPECT_TRUE(g_log.empty());
    PingEvent e;
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:0", "a:0"}));
}

TEST_F(EventsManagerTest, ChangesDuringADispatchApplyToLaterTriggers) {
    a->removeSelf = true;
    a->addOther = true;
    a->other = b;
    bus->AddListener(a, &Listener::OnPing);
    PingEvent e;
    // The list is fixed when the trigger starts: a logs, removes itself and adds b, yet b is not
    // called until the next trigger. By then a is gone, so only b answers.
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:0"})) << "b was added during the dispatch";
    g_log.clear();
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:0"})) << "a removed itself";
    // Removed and added again: goes to the end.
    a->removeSelf = a->addOther = false;
    // At this point the list is b, a. Removing and re-adding b turns it into a, b, which is the
    // order expected below.
    bus->AddListener(a, &Listener::OnPing);
    bus->RemoveListener(b, &Listener::OnPing);
    bus->AddListener(b, &Listener::OnPing);
    g_log.clear();
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:0", "b:0"}));
}

TEST_F(EventsManagerTest, DestroyedReceiverIsSkippedNotCalled) {
    bus->AddListener(a, &Listener::OnPing);
    bus->AddListener(b, &Listener::OnPing);
    // The pointer a dangles from here on. The bus still has its registration and must notice that
    // the receiver is gone.
    world.DestroyImmediate(&a->gameObject());
    PingEvent e;
    bus->TriggerEvent(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:0"}));
    EXPECT_EQ(bus->ListenerCount<PingEvent>(), 1u);
}

TEST_F(EventsManagerTest, InstanceFindsTheBusAndAFirstInstanceIsNeverReplaced) {
    EXPECT_EQ(EventsManager::Instance(), bus);
    // The newcomer awakes while the first bus is alive, and so does not take over the slot.
    world.CreateObject("second").AddComponent<EventsManager>();
    EXPECT_EQ(EventsManager::Instance(), bus);
}

}  // namespace
