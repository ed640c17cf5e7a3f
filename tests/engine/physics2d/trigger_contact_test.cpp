// Trigger contacts: enter, stay and exit as colliders move, and when they stop taking part.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "engine/physics2d/trigger_handler_2d.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Logs each trigger callback as text, so the tests can compare whole sequences of events,
// including which side hears first. Body creates an object whose Listener writes to the fixture's
// shared events, Mover shifts an object on each fixed update, and StepOnce runs one step and
// returns what was logged in it. A test can also set onEnter to change the world while contacts
// are still being delivered. Events caused between steps land in the same log, so tests clear it
// before such an action.
struct Listener : Component, ITriggerHandler2D {
    Events* out = nullptr;
    std::function<void(Listener&, Collider2D&)> onEnter;
    void Note(const char* what, Collider2D& other) {
        // Builds entries such as "gate.Enter(ball)": the hearing object first, the other one in
        // brackets. `out` is used without a null check, so it must be set before the first
        // contact.
        out->push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("Enter", other);
        // Runs after the entry is logged, so an Enter always stands before whatever its handler
        // causes. The handler may destroy either object, so nothing here touches them afterwards.
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }
};

struct Mover : Component {
    Vec3 step{};
    // Moves by a fixed amount per physics step, whatever the frame time, which lets a test work
    // out positions by counting steps.
    void FixedUpdate() override { transform().SetPosition(transform().position() + step); }
};

class TriggerTest : public ::testing::Test {
protected:
    GameObject& Body(const char* name, Vec3 at) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        go.AddComponent<Listener>().out = &events;
        return go;
    }
    // One frame of exactly one physics step.
    Events StepOnce() {
        // Cleared first so the result holds this step's events only; anything logged since the
        // last step is dropped.
        events.clear();
        world.Step(0.02f);
        return events;
    }
    Events events;  // outlives the world: its teardown ends contacts too
    World world;
};

TEST_F(TriggerTest, MovingColliderEntersStaysAndLeavesAStillTrigger) {
    GameObject& gate = Body("gate", {});
    gate.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& ball = Body("ball", {-2.9f, 0, 0});
    // The limit of 1 used below is this radius of 0.5 plus 0.5 for half the gate's box.
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    ball.AddComponent<Mover>().step = {0.5f, 0, 0};

    // x after each step: -2.4 -1.9 -1.4 -0.9 -0.4 0.1 0.6 1.1 1.6; touching while |x| < 1.
    std::vector<Events> perStep;
    // Index i holds the events of step i + 1: perStep[3] is the fourth step, where x is -2.9 + 4 *
    // 0.5 = -0.9 and the ball first touches.
    for (int i = 0; i < 9; ++i) perStep.push_back(StepOnce());
    const Events none;
    EXPECT_EQ(perStep[0], none);
    EXPECT_EQ(perStep[2], none);
    EXPECT_EQ(perStep[3], (Events{"gate.Enter(ball)", "ball.Enter(gate)"}));
    EXPECT_EQ(perStep[4], (Events{"gate.Stay(ball)", "ball.Stay(gate)"}));
    EXPECT_EQ(perStep[6], (Events{"gate.Stay(ball)", "ball.Stay(gate)"}));
    // At x = 1.1 the ball is clear of the gate. The Exit takes the place of a Stay in that step,
    // and the next step is silent.
    EXPECT_EQ(perStep[7], (Events{"gate.Exit(ball)", "ball.Exit(gate)"}));
    EXPECT_EQ(perStep[8], none);
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    GameObject& a = Body("a", {});
    a.AddComponent<BoxCollider2D>();
    a.AddComponent<CircleCollider2D>().isTrigger = true;  // its own box does not count
    GameObject& b = Body("b", {0.5f, 0, 0});
    b.AddComponent<BoxCollider2D>();
    // Placed 20 units up, so this pair can't touch a or b and add events of its own.
    GameObject& c = Body("c", {0, 20, 0});
    c.AddComponent<BoxCollider2D>();
    GameObject& d = Body("d", {0.3f, 20, 0});
    d.AddComponent<BoxCollider2D>();  // c and d overlap, neither is a trigger
    // The boxes of a and b overlap as well, but neither is a trigger. Only a's circle with b's box
    // counts, which makes one contact and one Enter per side.
    EXPECT_EQ(StepOnce(), (Events{"a.Enter(b)", "b.Enter(a)"}));
    EXPECT_EQ(world.GetSystem<Physics2D>().contactCount(), 1u);
}

TEST_F(TriggerTest, ContactEndsAtOnceWhenAColliderStopsTakingPart) {
    struct Way {
        const char* name;
        std::function<void(World&, GameObject&)> end;
        bool immediate;  // exit before the next frame
    };
    // Each way gets the visitor and ends its contact with "still". The parent case acts on the
    // holder above it, so it also covers being switched off through an ancestor.
    const std::vector<Way> ways = {
        {"collider disabled", [](World&, GameObject& go) { go.GetComponent<BoxCollider2D>()->SetEnabled(false); }, true},
        {"object deactivated", [](World&, GameObject& go) { go.SetActive(false); }, true},
        {"parent deactivated", [](World&, GameObject& go) { go.transform().parent()->gameObject().SetActive(false); }, true},
        {"object destroyed at once", [](World& w, GameObject& go) { w.DestroyImmediate(&go); }, true},
        {"collider destroyed at once", [](World& w, GameObject& go) { w.DestroyImmediate(go.GetComponent<BoxCollider2D>()); }, true},
        {"object destroyed", [](World& w, GameObject& go) { w.Destroy(&go); }, false},
        {"collider destroyed", [](World& w, GameObject& go) { w.Destroy(go.GetComponent<BoxCollider2D>()); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Every way uses its own log and world, so nothing carries over from the one before. The
        // log is declared first and so outlives the world, whose teardown may still write to it.
        Events log;
        World w;
        GameObject& still = w.CreateObject("still");
        // Only "still" has a listener, so each event shows up once in the log and not once per
        // side.
        still.AddComponent<Listener>().out = &log;
        still.AddComponent<BoxCollider2D>().isTrigger = true;
        GameObject& holder = w.CreateObject("holder");
        GameObject& visitor = w.CreateObject("visitor", &holder.transform());
        visitor.AddComponent<BoxCollider2D>();
        w.Step(0.02f);
        ASSERT_EQ(log, (Events{"still.Enter(visitor)"}));
        log.clear();
        way.end(w, visitor);
        // Plain Destroy waits for the end of the frame, so for those two ways the time of the Exit
        // isn't checked here, only that it has come after the steps below.
        if (way.immediate) {
            EXPECT_EQ(log, (Events{"still.Exit(visitor)"}));
        }
        // The first step lets a deferred destruction finish; the second would show a stray Stay or
        // a repeated Exit.
        w.Step(0.02f);
        w.Step(0.02f);
        EXPECT_EQ(log, (Events{"still.Exit(visitor)"})) << "exactly one exit, and no stay after it";
        EXPECT_EQ(w.GetSystem<Physics2D>().contactCount(), 0u);
    }
}

TEST_F(TriggerTest, ReenabledColliderEntersAgain) {
    GameObject& still = Body("still", {});
    still.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& visitor = Body("visitor", {});
    auto& box = visitor.AddComponent<BoxCollider2D>();
    StepOnce();
    events.clear();
    box.SetEnabled(false);
    // Enabling the box again reports nothing by itself. The contact is looked for in the next
    // step, which is why the list below holds exits only.
    box.SetEnabled(true);
    EXPECT_EQ(events, (Events{"still.Exit(visitor)", "visitor.Exit(still)"}))
        << "only the collider went; the visitor's listener still hears";
    // Neither object has moved, but the old contact is over, so this is a new Enter and not a
    // Stay.
    EXPECT_EQ(StepOnce(), (Events{"still.Enter(visitor)", "visitor.Enter(still)"}));
}

TEST_F(TriggerTest, DeactivatedObjectHearsNothingButTheOtherSideHearsExit) {
    GameObject& still = Body("still", {});
    still.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& visitor = Body("visitor", {});
    visitor.AddComponent<BoxCollider2D>();
    StepOnce();
    events.clear();
    visitor.SetActive(false);
    // Here the visitor's listener goes inactive along with its collider, so there is no
    // "visitor.Exit(still)" as there is when only the collider is disabled.
    EXPECT_EQ(events, (Events{"still.Exit(visitor)"}));
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherObjectGetsItsExitAndNothingDangles) {
    GameObject& trap = Body("trap", {});
    trap.AddComponent<BoxCollider2D>().isTrigger = true;
    // The trap hears first, so the mouse is destroyed between the two sides of one Enter. Delivery
    // must not go on to the mouse's listener.
    trap.GetComponent<Listener>()->onEnter = [](Listener& self, Collider2D& other) {
        self.world().DestroyImmediate(&other.gameObject());
    };
    GameObject& mouse = Body("mouse", {0.2f, 0, 0});
    mouse.AddComponent<BoxCollider2D>();
    // `mouse` is a plain reference and dangles after the step; the weak handle is what may still
    // be asked whether the object exists.
    Weak<GameObject> handle(&mouse);
    // There is no "mouse.Enter(trap)", because the mouse was gone before its turn, while the trap
    // still gets the Exit that matches its Enter.
    EXPECT_EQ(StepOnce(), (Events{"trap.Enter(mouse)", "trap.Exit(mouse)"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(StepOnce(), Events{});
}

TEST_F(TriggerTest, HandlerMovingAndDestroyingItsOwnObject) {
    GameObject& pad = Body("pad", {});
    pad.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& coin = Body("coin", {0.2f, 0, 0});
    coin.AddComponent<BoxCollider2D>();
    coin.GetComponent<Listener>()->onEnter = [](Listener& self, Collider2D&) {
        self.transform().SetPosition({10, 0, 0});  // takes effect from the next step
        self.world().Destroy(&self.gameObject());
    };
    // The coin still hears its Enter, as the pad is told first and the coin acts only in its own
    // handler. Its destruction then gives the pad an Exit, and the coin hears none.
    EXPECT_EQ(StepOnce(), (Events{"pad.Enter(coin)", "coin.Enter(pad)", "pad.Exit(coin)"}))
        << "the coin is destroyed at the end of the same frame";
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(TriggerTest, ContactEndedBeforeItsEnterWentOutIsNeverReported) {
    // Two visitors arrive in the same step; the first enter switches the gate off. The second
    // visitor must hear neither an enter nor an exit.
    GameObject& gate = Body("gate", {});
    auto& gateBox = gate.AddComponent<BoxCollider2D>();
    gateBox.isTrigger = true;
    // Captures the box by reference, which is fine because the box is only disabled and lives as
    // long as the world.
    gate.GetComponent<Listener>()->onEnter = [&gateBox](Listener&, Collider2D&) { gateBox.SetEnabled(false); };
    Body("first", {0.1f, 0, 0}).AddComponent<BoxCollider2D>();
    Body("second", {-0.1f, 0, 0}).AddComponent<BoxCollider2D>();
    // The gate is switched off inside its own Enter, before "first" has been told. So "first"
    // hears an Exit with no Enter before it, while the contact with "second" had reached neither
    // side and is dropped.
    EXPECT_EQ(StepOnce(), (Events{"gate.Enter(first)", "gate.Exit(first)", "first.Exit(gate)"}));
    EXPECT_EQ(StepOnce(), Events{});
}

TEST_F(TriggerTest, TwoTriggersTouchEachOther) {
    GameObject& a = Body("a", {});
    a.AddComponent<CircleCollider2D>().isTrigger = true;
    GameObject& b = Body("b", {0.9f, 0, 0});
    b.AddComponent<CircleCollider2D>().isTrigger = true;
    EXPECT_EQ(StepOnce(), (Events{"a.Enter(b)", "b.Enter(a)"}));
    // Asking for the base type Collider2D finds the circle, so the query doesn't depend on the
    // shape.
    EXPECT_TRUE(world.GetSystem<Physics2D>().IsTouching(*a.GetComponent<Collider2D>(), *b.GetComponent<Collider2D>()));
}

}  // namespace
