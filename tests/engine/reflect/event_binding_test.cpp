// Event bindings set up from code: binding by names, bad bindings, calls that throw or tear down.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Checks that method calls stored by name in an EventBinding reach a live component, and that bad
// names, exceptions and destruction in mid-call are dealt with. The component's methods leave
// their traces in plain fields, which the tests read back after Invoke(). Registration ties each
// method name to a member pointer, which is how AddCall() can work from text. Every test starts
// with a fresh world holding one object called "lamp", the name that the expected log messages
// quote.
class EvtLamp : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    float level = 0;
    bool on = false;
    std::string colour;
    int toggles = 0;
    // Lives inside the component, so destroying the lamp destroys this binding too, even while it
    // is being invoked.
    EventBinding onChange;
    void SetLevel(float v) { level = v; }
    void SetOn(bool v) { on = v; }
    void Paint(std::string c) { colour = std::move(c); }
    void Toggle() { ++toggles; }
    void Explode() { throw std::runtime_error("bulb burst"); }
    // The component is gone when DestroyImmediate() returns, so nothing after it may touch a
    // member.
    void Vanish() { world().DestroyImmediate(&gameObject()); }
};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(EvtLamp, [](auto& t) {
    t.Method("SetLevel", &EvtLamp::SetLevel);
    t.Method("SetOn", &EvtLamp::SetOn);
    t.Method("Paint", &EvtLamp::Paint);
    t.Method("Toggle", &EvtLamp::Toggle);
    t.Method("Explode", &EvtLamp::Explode);
    t.Method("Vanish", &EvtLamp::Vanish);
});

namespace {

class EventBindingTest : public ::testing::Test {
protected:
    // Members are built in this order and each needs the one before: the object comes from the
    // world, the component from the object.
    World world;
    GameObject& go = world.CreateObject("lamp");
    EvtLamp& lamp = go.AddComponent<EvtLamp>();
    EventBinding binding;
};

TEST_F(EventBindingTest, CallsEachBoundMethodWithItsArgument) {
    ASSERT_TRUE(binding.AddCall(go, "EvtLamp", "SetLevel", 3));  // an int argument is fine for a float
    ASSERT_TRUE(binding.AddCall(go, "EvtLamp", "SetOn", true));
    ASSERT_TRUE(binding.AddCall(go, "EvtLamp", "Paint", std::string("red")));
    ASSERT_TRUE(binding.AddCall(go, "EvtLamp", "Toggle"));
    binding.Invoke();
    EXPECT_FLOAT_EQ(lamp.level, 3.0f);
    EXPECT_TRUE(lamp.on);
    EXPECT_EQ(lamp.colour, "red");
    EXPECT_EQ(lamp.toggles, 1);
}

TEST_F(EventBindingTest, BadBindingsAreRefusedWithAReason) {
    struct Case {
        const char* type;
        const char* method;
        EventArgument argument;
        const char* reason;
    };
    // An empty argument suits Toggle but is a mismatch for Paint. The lamp has no Camera
    // component, yet the reason expected in the last row is the missing method, so the method is
    // looked up before the component.
    const Case cases[] = {
        {"EvtNoSuch", "Toggle", {}, "unknown component type"},
        {"EvtLamp", "Dim", {}, "no such registered method"},
        {"EvtLamp", "Toggle", 1, "the method takes no argument"},
        {"EvtLamp", "SetOn", std::string("yes"), "the method takes a bool argument"},
        {"EvtLamp", "Paint", {}, "the method takes a string argument"},
        {"Camera", "Toggle", {}, "no such registered method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.method);
        // A new capture for each row keeps an earlier row's message from satisfying this one.
        LogCapture log(LogLevel::Error);
        EXPECT_FALSE(binding.AddCall(go, c.type, c.method, c.argument));
        EXPECT_TRUE(log.Contains(std::string("on 'lamp': ") + c.reason)) << ::testing::PrintToString(log.Lines());
    }
    GameObject& bare = world.CreateObject("bare");
    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(binding.AddCall(bare, "EvtLamp", "Toggle"));
    EXPECT_TRUE(log.Contains("the object has no such component"));
    // None of the seven refused calls, six from the table and one on the bare object, may leave an
    // entry behind.
    EXPECT_TRUE(binding.calls().empty());
}

TEST_F(EventBindingTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
    binding.AddCall(go, "EvtLamp", "Explode");
    binding.AddCall(go, "EvtLamp", "Toggle");
    int heard = 0;
    binding.AddListener([&] { ++heard; });
    LogCapture log(LogLevel::Error);
    binding.Invoke();
    EXPECT_EQ(lamp.toggles, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Contains("Exception in EvtLamp.Explode on 'lamp': bulb burst")) << ::testing::PrintToString(log.Lines());
}

TEST_F(EventBindingTest, ACallMayDestroyTheBindingsOwner) {
    // The binding lives in the component that the first call destroys at once.
    lamp.onChange.AddCall(go, "EvtLamp", "Vanish");
    // By the time this call's turn comes its target no longer exists. After Invoke() both `lamp`
    // and `go` dangle, so the checks read only the world and a local counter.
    lamp.onChange.AddCall(go, "EvtLamp", "Toggle");
    int heard = 0;
    lamp.onChange.AddListener([&] { ++heard; });
    lamp.onChange.Invoke();
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(heard, 1) << "listeners still hear the event";
}

TEST_F(EventBindingTest, ListenersCanBeRemoved) {
    int a = 0, b = 0;
    // The id is the handle for removing just this listener: `a` stays at 1 from the first
    // Invoke(), while `b` hears both and reaches 2.
    int ida = binding.AddListener([&] { ++a; });
    binding.AddListener([&] { ++b; });
    binding.Invoke();
    binding.RemoveListener(ida);
    binding.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    binding.RemoveAllListeners();
    EXPECT_TRUE(binding.empty());
}

}  // namespace
