// Hook order and activation rules of scene objects and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Records the hooks a component receives as "tag.hook" strings and compares the whole list with
// the expected order. The recorders write through this pointer, which the fixture aims at its own
// list for the length of one test. Hooks arrive from three places: adding a component, changing
// activation, and stepping the world. Tests therefore clear the list between phases so that each
// comparison covers one phase only.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    // With no list installed the hook is dropped, so a recorder may outlive the test body without
    // writing anywhere.
    void Note(const char* hook) { if (g_calls) g_calls->push_back(tag + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the fixture's members are destroyed, so hooks fired while the world goes down
    // find a null pointer instead of a dying list.
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    World world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject& go = world.CreateObject("a");
    go.AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    calls.clear();
    // A step of 0.02 s is exactly one fixed step, which is why FixedUpdate shows up once. Start
    // waits for this first step, while Awake and OnEnable already ran inside AddComponent.
    world.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    calls.clear();
    world.Destroy(&go);
    EXPECT_TRUE(calls.empty()) << "destroy is deferred to the end of the frame";
    world.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    GameObject& parent = world.CreateObject("p");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // Stepping does not wake the component; only the parent's activation does, and then within the
    // SetActive call itself.
    world.Step(0.016f);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
    calls.clear();
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, ActivationFromInsideAHook) {
    struct Activator : Component {
        Weak<GameObject> other;
        void Awake() override { if (other) other->SetActive(true); }
    };
    GameObject& sleeper = world.CreateObject("sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>("s");
    GameObject& go = world.CreateObject("go");
    // The object has to be inactive before the component is added. On an active one Awake would
    // run inside AddComponent, before the next line could set the handle, and would find it empty.
    go.SetActive(false);
    go.AddComponent<Activator>().other = &sleeper;
    // The sleeper's hooks run nested inside this call, from the Awake of the object being
    // activated.
    go.SetActive(true);
    EXPECT_EQ(calls, (Calls{"s.Awake", "s.OnEnable"}));
    EXPECT_TRUE(sleeper.activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyDuringUpdateKeepsTheFrameGoing) {
    struct Killer : Component {
        Weak<GameObject> victim;
        void Update() override { world().Destroy(victim.Get()); }
    };
    GameObject& victim = world.CreateObject("victim");
    victim.AddComponent<Recorder>("v");
    GameObject& killer = world.CreateObject("killer");
    killer.AddComponent<Killer>().victim = &victim;
    Weak<GameObject> handle(&victim);
    // Drops the victim's Awake and OnEnable, leaving only what the frame produces.
    calls.clear();
    world.Step(0.01f);
    // The victim still gets its LateUpdate after being marked in Update, and is removed at the end
    // of the same frame. FixedUpdate is absent because 0.01 s is less than one 0.02 s step.
    EXPECT_EQ(calls, (Calls{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.Expired());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
    GameObject& go = world.CreateObject("go");
    auto& r = go.AddComponent<Recorder>("r");
    r.SetEnabled(false);
    calls.clear();
    world.Step(0.01f);
    EXPECT_TRUE(calls.empty());
    r.SetEnabled(true);
    // The fixed clock kept the 0.01 s from the step taken while disabled: 0.01 + 0.01 reaches
    // 0.02, so one FixedUpdate runs here.
    world.Step(0.01f);
    EXPECT_EQ(calls, (Calls{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ConstructionDefersHooksUntilClosedAndRunsThemTopDown) {
    world.BeginConstruction();
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    // The child gets its component before the root does, so the expected root-first order can only
    // come from the hierarchy and not from the order of adding.
    child.AddComponent<Recorder>("child");
    root.AddComponent<Recorder>("root");
    GameObject& hidden = world.CreateObject("hidden", &root.transform());
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("hidden");
    EXPECT_TRUE(calls.empty());
    world.EndConstruction(&root);
    // The hidden object stays out of the list: closing the construction wakes only what is active.
    EXPECT_EQ(calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheLoopGoesOn) {
    struct Thrower : Component {
        // This name is what the log message puts before ".Update".
        std::string_view TypeName() const override { return "Thrower"; }
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.CreateObject("bad").AddComponent<Thrower>();
    world.CreateObject("good").AddComponent<Recorder>("good");
    LogCapture log;
    Log::SetStderr(false);
    world.Step(0.01f);
    Log::SetStderr(true);
    EXPECT_TRUE(log.Contains("Exception in Thrower.Update on 'bad': boom"));
    // A search rather than a full comparison, since the list also holds the Awake and other hooks
    // recorded since creation.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulatedTime) {
    GameObject& go = world.CreateObject("go");
    go.AddComponent<Recorder>("r");
    int fixed = 0;
    for (int i = 0; i < 60; ++i) {
        // Clearing each frame keeps the count below from adding earlier frames again. A 1/60 s
        // frame holds no fixed step or one: the first leaves 0.0167 s waiting, the second reaches
        // 0.0333 s, runs one step and keeps 0.0133 s.
        calls.clear();
        world.Step(1.0f / 60.0f);
        fixed += static_cast<int>(std::count(calls.begin(), calls.end(), "r.FixedUpdate"));
    }
    EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
}

}  // namespace
