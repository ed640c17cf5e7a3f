// Animator state machines stepped at game frame rates: frame timing, transitions, events, curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/animation/animator_test_support.hpp"

using namespace engine;
using namespace engine::animation_testing;

namespace {

// One world with a "Door" object that can show sprites. The animator is added later by Make, so
// each test can build its controller first.
class AnimatorTest : public ::testing::Test {
protected:
    // The controller is taken by value and moved into shared ownership, so a test that passes a
    // local variable can go on using its own copy afterwards.
    Animator& Make(AnimatorController controller) {
        animator = &go.AddComponent<Animator>();
        animator->SetController(std::make_shared<AnimatorController>(std::move(controller)));
        return *animator;
    }
    // Steps the whole world, not just the animator, so transitions, events and the removal of
    // destroyed objects happen as they would in a game frame.
    void Steps(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    // Reads the sprite's name from the renderer, so it shows what reached the target and not what
    // the animator believes.
    std::string Shown() const { return renderer.sprite() ? renderer.sprite()->name : "(none)"; }
    // Records "name@stateTime" for every event.
    void RecordEvents() {
        // Only the name is stored, so comparisons cover the order and number of events. Make has
        // to be called first, as animator is null until then.
        animator->AddEventListener([this](const AnimationEvent& e) { events.push_back(e.name); });
    }

    World world;
    // The members below refer to each other and are initialised from top to bottom: world, then
    // its object, then the renderer on that object.
    GameObject& go = world.CreateObject("Door");
    SpriteRenderer& renderer = go.AddComponent<SpriteRenderer>();
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

// Runs the same sequence in two worlds side by side, once looping and once not, and compares them
// at the same step counts.
TEST_F(AnimatorTest, FramesAdvanceAtTheirRateAndLoopOrHold) {
    World onceWorld;
    GameObject& onceObject = onceWorld.CreateObject("Once");
    SpriteRenderer& onceRenderer = onceObject.AddComponent<SpriteRenderer>();
    Animator& once = onceObject.AddComponent<Animator>();
    AnimatorController onceController;
    // Four frames at 10 per second, without looping: 0.4 s long, with sprites named o0 to o3.
    onceController.states.push_back(FrameState("Open", "o", 4, 10, false));
    once.SetController(std::make_shared<AnimatorController>(onceController));

    AnimatorController loopController;
    loopController.states.push_back(FrameState("Walk", "w", 4, 10, true));
    Make(loopController);
    EXPECT_EQ(Shown(), "w0") << "the first frame shows as soon as the state is entered";

    // Steps of 1/60 s; a frame of a 10 fps sequence lasts six steps.
    struct Case {
        int steps;
        int loopFrame;
        int onceFrame;
    };
    // Steps are totals from the start. After 24 steps (0.4 s) the loop is back at frame 0 while
    // the other state holds frame 3. After 47 steps (0.783 s) the loop is 0.383 s into its second
    // pass, again at frame 3.
    const Case cases[] = {{5, 0, 0}, {6, 1, 1}, {11, 1, 1}, {12, 2, 2}, {18, 3, 3}, {23, 3, 3},
                          {24, 0, 3}, {30, 1, 3}, {47, 3, 3}, {48, 0, 3}, {120, 0, 3}};
    // Carried over from case to case, so each case only adds the steps still missing to its total.
    // The table must therefore stay in rising order.
    int done = 0;
    for (const Case& c : cases) {
        for (; done < c.steps; ++done) {
            world.Step(FRAME);
            onceWorld.Step(FRAME);
        }
        EXPECT_EQ(Shown(), "w" + std::to_string(c.loopFrame)) << "after " << c.steps << " steps";
        // The animator's own frame number has to agree with the sprite that is shown.
        EXPECT_EQ(animator->currentFrame(), c.loopFrame);
        ASSERT_TRUE(onceRenderer.sprite());
        EXPECT_EQ(onceRenderer.sprite()->name, "o" + std::to_string(c.onceFrame)) << "after " << c.steps << " steps";
    }
    EXPECT_NEAR(animator->normalizedTime(), 5.0f, 1e-4f) << "two seconds of a 0.4 s loop: five passes";
    EXPECT_FLOAT_EQ(once.normalizedTime(), 1.0f) << "a state that does not loop stops at its end";
}

TEST_F(AnimatorTest, ExitTimeSwitchesAtTheEndAndCarriesTheRestOfTheFrame) {
    AnimatorController c;
    c.states.push_back(FrameState("Open", "o", 4, 10, false));
    c.states.push_back(FrameState("Idle", "i", 2, 10, true));
    // The exit time is a fraction of the state's length. The default used here means its end, 0.4
    // s.
    c.transitions.push_back(AtExit("Open", "Idle"));
    Make(c);

    // 23 steps are 0.383 s, still inside the last frame of "Open".
    Steps(23);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_EQ(Shown(), "o3");
    Steps(1);  // 0.4 s: the end of Open
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(Shown(), "i0");
    EXPECT_NEAR(animator->stateTime(), 0.0f, 1e-4f);
    Steps(6);
    EXPECT_EQ(Shown(), "i1");

    // With long frames the switch still happens at 0.4 s and the remaining 0.1 s plays in Idle.
    animator->Play("Open");
    // 0.25 s falls into the third frame, which covers 0.2 to 0.3 s.
    Steps(1, 0.25f);
    EXPECT_EQ(Shown(), "o2");
    Steps(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-4f);
    EXPECT_EQ(Shown(), "i1");
}

TEST_F(AnimatorTest, TriggersAndBoolsChooseTransitions) {
    AnimatorController c;
    c.parameters = {{"Open", ParameterType::Trigger}, {"Locked", ParameterType::Bool, false}};
    c.states = {CurveState("Closed", {}), CurveState("Opened", {}), CurveState("Locked", {})};
    AnimatorTransition open = OnTrigger("Closed", "Opened", "Open");
    // "Open" now needs both its trigger and an unlocked door, as all conditions of a transition
    // have to hold.
    open.conditions.push_back({"Locked", ConditionMode::IfNot});
    AnimatorTransition lock;
    lock.from = "";  // any state
    lock.to = "Locked";
    lock.conditions.push_back({"Locked", ConditionMode::If});
    AnimatorTransition unlock;
    unlock.from = "Locked";
    unlock.to = "Closed";
    unlock.conditions.push_back({"Locked", ConditionMode::IfNot});
    c.transitions = {open, lock, unlock};
    Make(c);
    EXPECT_TRUE(animator->IsInState("Closed"));

    Steps(3);
    EXPECT_TRUE(animator->IsInState("Closed")) << "nothing happens without a trigger";

    // Set and reset before a step, so the animator never sees the trigger when it looks for a
    // transition.
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Closed")) << "a reset trigger is not taken";

    animator->SetBool("Locked", true);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Locked"));
    EXPECT_TRUE(animator->GetBool("Locked"));

    // The only transition that starts at "Locked" tests the bool, so the trigger has nothing to
    // act on and has to survive these steps.
    animator->SetTrigger("Open");
    Steps(2);
    EXPECT_TRUE(animator->IsInState("Locked")) << "no transition from Locked uses the trigger";
    EXPECT_TRUE(animator->GetTrigger("Open")) << "an unused trigger stays set";

    animator->SetBool("Locked", false);
    // Only one transition is taken in this step. The waiting trigger would already allow "Closed"
    // to "Opened", but that follows in the next one.
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Opened")) << "the trigger set earlier is taken once it can be";
    EXPECT_FALSE(animator->GetTrigger("Open")) << "taking a transition consumes its trigger";
}

TEST_F(AnimatorTest, ExitTimeWithConditionsWaitsForBoth) {
    AnimatorController c;
    c.parameters = {{"Done", ParameterType::Bool}, {"Go", ParameterType::Trigger}};
    // The curve's last key gives "Spin" its length of 0.5 s. The state does not loop, so it waits
    // at its end once that time has passed.
    c.states = {CurveState("Spin", {Curve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 0.5f, 90))}),
                CurveState("Rest", {}), CurveState("Pulse", {}, true), CurveState("After", {})};
    // This state has no curves or frames to give it a length. With 1 s, state time and normalised
    // time are the same number.
    c.states[2].length = 1;
    AnimatorTransition rest = AtExit("Spin", "Rest");
    rest.conditions.push_back({"Done", ConditionMode::If});
    AnimatorTransition after = AtExit("Pulse", "After", 0.5f);
    after.conditions.push_back({"Go", ConditionMode::Trigger});
    c.transitions = {rest, after};
    Make(c);

    // One second, twice the length of "Spin". The exit time was passed long ago, yet the
    // transition must remain available for when the bool changes.
    Steps(10, 0.1f);
    EXPECT_TRUE(animator->IsInState("Spin")) << "the exit time has passed but the bool is false";
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    animator->SetBool("Done", true);
    Steps(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Rest"));

    // A looping state reaches an exit time below 1 once per pass: a trigger set after the
    // middle of the first pass is taken in the middle of the second.
    animator->Play("Pulse");
    // 0.6 s, already past the exit point at 0.5 s of the first pass.
    Steps(6, 0.1f);
    animator->SetTrigger("Go");
    Steps(8, 0.1f);
    EXPECT_TRUE(animator->IsInState("Pulse"));
    // State time keeps counting across passes and does not wrap: 14 steps of 0.1 s read as 1.4.
    EXPECT_NEAR(animator->stateTime(), 1.4f, 1e-4f);
    // Reaches 1.5 s, the middle of the second pass. Nothing of the step is left over, so "After"
    // begins at 0.
    Steps(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("After"));
    EXPECT_NEAR(animator->stateTime(), 0.0f, 1e-4f);
}

AnimatorController EventController() {
    AnimatorController c;
    AnimatorState loop = FrameState("Loop", "l", 4, 10, true);  // 0.4 s
    // Listed out of time order, while the tests expect them in time order. "start" and "end" sit
    // exactly on the two limits of the pass, where an event is most easily lost or called twice.
    loop.events = {{0.25f, "b"}, {0, "start"}, {0.1f, "a"}, {0.4f, "end"}};
    c.states.push_back(loop);
    AnimatorState once = FrameState("Once", "o", 2, 10, false);  // 0.2 s
    once.events = {{0.2f, "last"}, {0.05f, "first"}};
    c.states.push_back(once);
    return c;
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheStepSize) {
    // One second of a 0.4 s loop is two full passes plus 0.2 s. The third pass begins at 0.8 s and
    // reaches "a" at 0.9 s, but not "b" at 1.05 s.
    const Names expected{"start", "a", "b", "end", "start", "a", "b", "end", "start", "a"};  // 0 .. 1 s
    // Raised so that the case with a single step of 1 s is played in full and not cut to a shorter
    // step.
    world.time().maximumDeltaTime = 1.0f;
    Make(EventController());
    RecordEvents();
    struct Case {
        float dt;
        int steps;
    };
    // Every case adds up to one second, so the same list is expected from 60 small steps as from
    // one large step.
    for (Case c : {Case{FRAME, 60}, Case{0.1f, 10}, Case{0.25f, 4}, Case{1.0f, 1}}) {
        events.clear();
        // Playing the state that is already running starts it over, so "start" is due again at the
        // beginning of each case.
        animator->Play("Loop");
        Steps(c.steps, c.dt);
        EXPECT_EQ(events, expected) << "steps of " << c.dt << " s";
    }

    events.clear();
    animator->Play("Once");
    // A single step crosses the whole 0.2 s state and must call both events. The 30 steps after it
    // must add none.
    Steps(1, 1.0f);
    Steps(30);
    EXPECT_EQ(events, (Names{"first", "last"})) << "a state that does not loop has one pass";
}

TEST_F(AnimatorTest, EventsMayDestroyOrRedirectTheirAnimator) {
    world.time().maximumDeltaTime = 1.0f;
    Make(EventController());
    RecordEvents();

    // Play() from an event: the old state's later events are not called; the new state starts
    // from its beginning on the next frame.
    int redirect = animator->AddEventListener([this](const AnimationEvent& e) {
        // Called while the animator is still working through the events of a step. "b" at 0.25 s
        // also falls within that 0.3 s step and must be dropped.
        if (e.name == "a") animator->Play("Once");
    });
    Steps(1, 0.3f);
    EXPECT_EQ(events, (Names{"start", "a"}));
    EXPECT_TRUE(animator->IsInState("Once"));
    // The event came at 0.1 s, but the remaining 0.2 s of the step is not played in "Once".
    EXPECT_EQ(animator->stateTime(), 0.0f);
    Steps(1, 0.1f);
    EXPECT_EQ(events, (Names{"start", "a", "first"}));
    // Listeners are removed by the number that adding them returned. The recording listener stays.
    animator->RemoveEventListener(redirect);

    // Destroying the object from an event: nothing more is called, the object goes at the end of
    // the frame.
    events.clear();
    animator->AddEventListener([this](const AnimationEvent& e) {
        if (e.name == "first") world.Destroy(&go);
    });
    animator->Play("Once");
    // This step passes both "first" (0.05 s) and "last" (0.2 s), but only the one before the
    // destruction may be heard.
    Steps(1, 0.3f);
    EXPECT_EQ(events, (Names{"first"}));
    // The object is gone once the step has returned, so go, renderer and animator must not be used
    // from here on.
    EXPECT_EQ(world.Find("Door"), nullptr);
}

// Unlike Destroy, which waits for the end of the frame, DestroyImmediate removes the object and
// its animator while the listener is still running. The animator must not touch its own state
// after the call returns.
TEST(AnimatorEventTest, AnEventMayDestroyItsObjectAtOnce) {
    World world;
    world.time().maximumDeltaTime = 1.0f;
    GameObject& go = world.CreateObject("Puff");
    go.AddComponent<SpriteRenderer>();
    Animator& animator = go.AddComponent<Animator>();
    AnimatorController c = EventController();
    animator.SetController(std::make_shared<AnimatorController>(c));
    int calls = 0;
    animator.AddEventListener([&](const AnimationEvent& e) {
        ++calls;
        if (e.name == "a") world.DestroyImmediate(&go);
    });
    // This one step would otherwise call ten events, as counted in the test of step sizes above.
    world.Step(1.0f);
    EXPECT_EQ(calls, 2) << "start, then a; the animator is gone before b";
    EXPECT_EQ(world.objectCount(), 0u);
    // Steps the emptied world once more: nothing may still try to update the removed animator.
    world.Step(FRAME);
}

TEST_F(AnimatorTest, CurvesDriveTransformColourActiveFlagAndMaterial) {
    GameObject& glow = world.CreateObject("Glow", &go.transform());
    SpriteRenderer& glowRenderer = glow.AddComponent<SpriteRenderer>();
    GameObject& spark = world.CreateObject("Spark", &glow.transform());
    // Starts inactive, so the path "Glow/Spark" has to find a child that is switched off.
    spark.SetActive(false);

    // The first key holds 0 until 0.5 s, where the second gives 1. The flag so changes at one
    // moment, with no values between.
    AnimationCurve activeFromHalf({Keyframe{0, 0, KeyInterpolation::Constant}, Keyframe{0.5f, 1}});
    AnimatorController c;
    c.states.push_back(CurveState("Shine", {
        Curve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2)),
        Curve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90)),
        Curve("", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3)),
        Curve("", "material._WhitePercentage", AnimationCurve::Linear(0, 1, 1, 0)),
        Curve("Glow", "color.a", AnimationCurve::EaseInOut(0, 1, 1, 0)),
        Curve("Glow/Spark", "active", activeFromHalf),
    }));
    Make(c);

    // A quarter of the way along: x is 2 * 0.25 = 0.5, the angle 90 * 0.25 = 22.5, the scale 1 + 2
    // * 0.25 = 1.5 and the white amount 1 - 0.25 = 0.75.
    Steps(15);  // 0.25 s
    EXPECT_NEAR(go.transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(go.transform().localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(go.transform().localScale().y, 1.5f, 1e-4f);
    EXPECT_NEAR(renderer.GetFloat("_WhitePercentage"), 0.75f, 1e-4f);
    // The alpha eases instead: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the way from 1 down to 0.
    EXPECT_NEAR(glowRenderer.color().a, 1 - 0.15625f, 1e-4f);
    EXPECT_FALSE(spark.activeSelf());

    Steps(45);  // 1 s: the end, held
    EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(glowRenderer.color().a, 0.0f, 1e-4f);
    EXPECT_TRUE(spark.activeSelf());
    // Half a second beyond the end, the last values must still be in place.
    Steps(30);
    EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, TransitionWithDurationMovesValuesFromWhereTheyWere) {
    AnimatorController c;
    c.parameters = {{"Go", ParameterType::Trigger}};
    c.states = {CurveState("Left", {Curve("", "localPosition.x", AnimationCurve::Constant(0)),
                                    Curve("", "localEulerAngles.z", AnimationCurve::Constant(350))}),
                CurveState("Right", {Curve("", "localPosition.x", AnimationCurve::Constant(10)),
                                     Curve("", "localEulerAngles.z", AnimationCurve::Constant(10))})};
    // Constant curves have no extent worth playing, so the length is set to outlast the 0.5 s
    // transition.
    c.states[1].length = 2;
    // This local hides the fixture's object of the same name, which is why the checks below write
    // this->go.
    AnimatorTransition go = OnTrigger("Left", "Right", "Go");
    go.duration = 0.5f;
    c.transitions = {go};
    Make(c);

    // Lets "Left" apply its values, since the transition starts from what the object has at that
    // moment.
    Steps(2, 0.1f);
    animator->SetTrigger("Go");
    // Takes the trigger and plays 0.25 s of the 0.5 s transition, so x is halfway from 0 to 10.
    // The new state counts as current from the start of the transition, not from its end.
    Steps(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Right"));
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_NEAR(this->go.transform().localPosition().x, 5.0f, 1e-4f);
    // From 350 to 10 degrees is 20 degrees through 0, so halfway is 0. Averaging the plain numbers
    // would turn the object to 180.
    EXPECT_NEAR(this->go.transform().localEulerAngles().z, 0.0f, 1e-3f) << "angles take the short way round";
    Steps(1, 0.25f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(this->go.transform().localPosition().x, 10.0f, 1e-4f);
}

// A sprite-showing component of its own kind (an interface image, say).
struct Picture : Component, ISpriteTarget {
    std::shared_ptr<Sprite> shown;
    std::shared_ptr<Sprite> GetSprite() const override { return shown; }
    void SetSprite(std::shared_ptr<Sprite> s) override { shown = std::move(s); }
};

TEST(AnimatorTargetTest, FramesGoToSpriteTargetsSettersAndChildren) {
    World world;
    GameObject& root = world.CreateObject("Root");
    Picture& picture = root.AddComponent<Picture>();
    GameObject& child = world.CreateObject("Flame", &root.transform());
    SpriteRenderer& flame = child.AddComponent<SpriteRenderer>();
    AnimatorController c;
    c.states.push_back(FrameState("Own", "p", 2, 10, true));
    c.states.push_back(FrameState("Child", "f", 2, 10, true));
    // Sends this state's frames to the child, while "Own" has no path and uses the animator's own
    // object.
    c.states[1].frames.path = "Flame";
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(std::make_shared<AnimatorController>(c));
    ASSERT_TRUE(picture.shown);
    EXPECT_EQ(picture.shown->name, "p0");

    // Play shows the first frame of the new state at once, without waiting for a step.
    animator.Play("Child");
    ASSERT_TRUE(flame.sprite());
    EXPECT_EQ(flame.sprite()->name, "f0");

    std::vector<std::string> set;
    animator.SetSpriteTarget([&](std::shared_ptr<Sprite> s) { set.push_back(s->name); });
    animator.Play("Own");
    // 12 steps are 0.2 s, one whole pass of two frames: Play sets p0, the sixth step p1 and the
    // twelfth p0 again. The steps between must not call the setter.
    for (int i = 0; i < 12; ++i) world.Step(FRAME);
    EXPECT_EQ(set, (std::vector<std::string>{"p0", "p1", "p0"})) << "a frame is set when it changes";
    EXPECT_EQ(picture.shown->name, "p0") << "the setter replaced the component target";
}

TEST_F(AnimatorTest, EnablingStartsOverUnlessTheStateIsKept) {
    AnimatorController c;
    c.parameters = {{"Lit", ParameterType::Bool, true}};
    c.states = {FrameState("Idle", "i", 2, 10, true), FrameState("Burn", "b", 2, 10, true)};
    Make(c);
    // State and parameter are both moved away from their defaults, so the checks can tell a
    // restart from a state that was kept.
    animator->Play("Burn");
    animator->SetBool("Lit", false);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetBool("Lit")) << "parameters return to their defaults";
    EXPECT_EQ(Shown(), "i0");

    animator->keepStateOnDisable = true;
    // The second argument is a fraction of the state's length, so this is the middle of "Burn".
    animator->PlayAt("Burn", 0.5f);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(animator->IsInState("Burn"));
    // No step has run since PlayAt, so the time has to be exactly where it was when the object was
    // switched off.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, BadNamesAndBadControllersAreReportedNotFatal) {
    AnimatorController c;
    c.parameters = {{"Open", ParameterType::Trigger}};
    c.states = {CurveState("Idle", {Curve("Missing", "localPosition.x", AnimationCurve::Constant(1))})};
    // Must exist before Make, because the missing child is reported while the controller is being
    // set.
    LogCapture log;
    Make(c);
    EXPECT_EQ(log.Count("'Missing', which is not a child"), 1u);

    // An unknown name returns false and leaves the current state alone.
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_TRUE(log.Contains("Play('Nowhere'): no state of that name"));
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetTrigger("Opne");
    animator->SetTrigger("Opne");
    // "Open" does exist, but as a trigger. Parameters are matched by type as well as by name.
    animator->SetBool("Open", true);
    EXPECT_EQ(log.Count("SetTrigger('Opne'): no trigger parameter"), 1u) << "each mistake is logged once";
    EXPECT_TRUE(log.Contains("SetBool('Open'): no bool parameter"));

    // Still built from c, as Make was given a copy. The only difference is a transition to a state
    // that does not exist.
    AnimatorController broken = c;
    broken.transitions.push_back(OnTrigger("Idle", "Gone", "Open"));
    animator->SetController(std::make_shared<AnimatorController>(broken));
    EXPECT_TRUE(log.Contains("transitions[0].to: no state named 'Gone'"));
    EXPECT_TRUE(animator->IsInState("Idle")) << "the unusable controller is not taken";
    // After all these mistakes the animator must still run, with the controller it had before.
    Steps(3);
}

}  // namespace
