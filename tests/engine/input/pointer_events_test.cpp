// The pointer rules rooms rely on: press, click, drag threshold, bubbling to parents, interface
// before colliders, who gets up, click and end drag, and handlers that destroy things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "pointer_recorders.hpp"

using namespace engine;
using namespace pointer_test;

namespace {

// Plays whole pointer gestures against a small world and compares the handler calls with an
// expected list, order included. Each test builds objects with colliders, attaches recording
// components through Listen, and then injects a press, moves and a release in screen pixels. One
// world step delivers them all: the event system finds what lies under the pointer, picks the
// object that takes the press and the one that takes the drag, and calls their handlers. Every
// recorder writes to the shared log, so the order between different objects is checked too.
class PointerTest : public ::testing::Test {
protected:
    // Every test needs this camera: ScreenOf converts through it, and its place at z = -10 sets
    // the hit distance checked further down.
    PointerTest() {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
    }
    InputSystem& input() { return world.GetSystem<InputSystem>(); }
    EventSystem& events() { return world.GetSystem<EventSystem>(); }
    // 100 pixels per world unit; the world origin is the screen centre (540, 960).
    Vec2 ScreenOf(Vec3 p) { return Camera::Main(world)->WorldToScreenPoint(p).XY(); }
    void Frame() { world.Step(1.0f / 60.0f); }

    // An object with a 1 x 1 box collider.
    GameObject& Target(const char* name, Vec3 at = {}, Transform* parent = nullptr) {
        // The new object has a collider but no handler, so it can be hit but does not react until
        // Listen adds a recorder.
        GameObject& go = world.CreateObject(name, parent);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider2D>();
        return go;
    }
    template <class T>
    T& Listen(GameObject& go) {
        // T must have an `out` member, as the recorders built on Notes do.
        T& t = go.AddComponent<T>();
        t.out = &log;
        return t;
    }
    // Press at `from`, move by `offset` in `moves` equal steps, release there; all in one frame.
    void Gesture(Vec2 from, Vec2 offset, int moves = 1) {
        input().InjectPointerDown(from);
        // An offset of (60, 0) in 3 moves gives points at 20, 40 and 60 pixels. With 0 moves the
        // loop is skipped, so the division never happens.
        for (int i = 1; i <= moves; ++i) input().InjectPointerMove(from + offset * (static_cast<float>(i) / moves));
        input().InjectPointerUp(from + offset);
        Frame();
    }
    void Tap(Vec2 at) { Gesture(at, {}, 0); }

    // Members are destroyed in reverse order, so the recorders in the world never hold a pointer
    // to a dead log.
    Events log;  // outlives the world
    World world;
};

// A drag begins once the distance from the press reaches the threshold; equal is enough. The
// distance is measured in a straight line: (6, 8) is exactly 10 pixels long and drags at threshold
// 10, while 9.9 does not.
TEST_F(PointerTest, ClickOrDragDependsOnTheThreshold) {
    struct Case {
        int threshold;
        Vec2 move;
        bool drags;
    };
    const Case cases[] = {
        {10, {9, 0}, false}, {10, {10, 0}, true}, {10, {0, -9.9f}, false}, {10, {6, 8}, true},
        {15, {14, 0}, false}, {15, {15, 0}, true}, {0, {1, 0}, true},
    };
    const Events click{"box.Down", "box.Up", "box.Click"};
    // A drag handled by the pressed object does not cancel its click. Up and Click come before
    // EndDrag and carry the dragging flag, so a handler can tell them from a plain tap.
    const Events drag{"box.Down", "box.BeginDrag", "box.Drag", "box.Up[dragging]", "box.Click[dragging]", "box.EndDrag"};
    GameObject& box = Target("box");
    box.transform().SetLocalScale({3, 3, 1});  // the release stays over the box
    Listen<Grabber>(box);
    // One box serves all the cases, so each gesture must also leave the event system ready for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE("threshold " + std::to_string(c.threshold) + ", move " + std::to_string(c.move.x) + ", " +
                     std::to_string(c.move.y));
        events().dragThreshold = c.threshold;
        log.clear();
        Gesture(ScreenOf({}), c.move);
        EXPECT_EQ(log, c.drags ? drag : click);
    }
}

// Tapper has no drag handlers and neither has a parent, so no drag can start however far the
// pointer goes. The box reaches 150 pixels from its centre, so the release at 60 is still over it.
TEST_F(PointerTest, WithoutADragHandlerALongMoveIsStillAClick) {
    GameObject& box = Target("box");
    box.transform().SetLocalScale({3, 3, 1});
    Listen<Tapper>(box);
    Gesture(ScreenOf({}), {60, 0}, 3);
    EXPECT_EQ(log, (Events{"box.Down", "box.Up", "box.Click"}));
    EXPECT_FALSE(events().pointer().dragging);
}

TEST_F(PointerTest, PressBubblesToTheNearestHandlingParent) {
    GameObject& grand = world.CreateObject("grand");
    Listen<Tapper>(grand);
    GameObject& parent = world.CreateObject("parent", &grand.transform());
    auto& parentTapper = Listen<Tapper>(parent);
    // Only the child has a collider. Every hit lands on it and has to climb to find a handler.
    GameObject& child = Target("child", {}, &parent.transform());

    Tap(ScreenOf({}));
    EXPECT_EQ(log, (Events{"parent.Down", "parent.Up", "parent.Click"}));

    log.clear();
    parentTapper.SetEnabled(false);
    Tap(ScreenOf({}));
    EXPECT_EQ(log, (Events{"grand.Down", "grand.Up", "grand.Click"})) << "a disabled handler is skipped";

    log.clear();
    parentTapper.SetEnabled(true);
    // The child has no Down handler, yet the parent's Down is not called either: the search stops
    // at the first object that handles press or click, and the whole tap belongs to it.
    Listen<ClickOnly>(child);
    Tap(ScreenOf({}));
    EXPECT_EQ(log, (Events{"child.Click"})) << "handling click alone makes the child the pressed target";

    log.clear();
    // This is 300 pixels from the centre on each axis, while the box reaches only 50.
    Tap(ScreenOf({3, 3, 0}));
    EXPECT_TRUE(log.empty()) << "nothing under the pointer";
}

// Stands in for an interface: it reports its element for any point inside the area, without a
// collider. Its raycast order is what places the hit ahead of the physics ones.
struct FakeCanvas : IRaycaster {
    Rect area;       // screen pixels that the interface covers
    // Weak, so a destroyed element reads as empty and Raycast adds no hit.
    Weak<GameObject> element;
    int raycastOrder() const override { return RAYCAST_ORDER_INTERFACE; }
    void Raycast(Vec2 screen, std::vector<RaycastResult>& hits) override {
        if (!area.Contains(screen) || !element) return;
        RaycastResult r;
        r.gameObject = element;
        r.screenPosition = screen;
        hits.push_back(r);
    }
};

// Being a component as well as a raycaster, it lets the event system follow the state and lifetime
// of its object.
struct CanvasComponent : Component, FakeCanvas {};

TEST_F(PointerTest, InterfaceElementsTakeHitsBeforeColliders) {
    GameObject& door = Target("door");
    // The door covers 1000 pixels each way around the centre, so it lies under both tap points.
    door.transform().SetLocalScale({10, 10, 1});
    Listen<Tapper>(door);
    GameObject& button = world.CreateObject("button");
    Listen<Tapper>(button);
    FakeCanvas canvas;
    // Covers x from 500 to 600 and y from 900 to 1000: (540, 960) is inside, (540, 1100) is not.
    canvas.area = {500, 900, 100, 100};
    canvas.element = &button;
    events().AddRaycaster(canvas);

    Tap({540, 960});
    EXPECT_EQ(log, (Events{"button.Down", "button.Up", "button.Click"}));
    // RaycastAll keeps the covered door in the list, behind the button; only the first hit gets
    // the tap.
    auto all = events().RaycastAll({540, 960});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject.Get(), &button);
    EXPECT_EQ(all[1].gameObject.Get(), &door);

    log.clear();
    Tap({540, 1100});
    EXPECT_EQ(log, (Events{"door.Down", "door.Up", "door.Click"})) << "outside the interface the collider is hit";

    log.clear();
    // This canvas is a plain local object that dies before the world, so it has to be unregistered
    // by hand.
    events().RemoveRaycaster(canvas);
    Tap({540, 960});
    EXPECT_EQ(log, (Events{"door.Down", "door.Up", "door.Click"}));
}

TEST_F(PointerTest, ComponentRaycastersFollowTheirComponent) {
    GameObject& door = Target("door");
    Listen<Tapper>(door);
    GameObject& button = world.CreateObject("button");
    Listen<Tapper>(button);
    GameObject& ui = world.CreateObject("ui");
    auto& canvas = ui.AddComponent<CanvasComponent>();
    // Covers the whole screen, so the door can only be reached when the canvas is out of play.
    canvas.area = {0, 0, 1080, 1920};
    canvas.element = &button;
    events().AddRaycaster(canvas);
    events().AddRaycaster(canvas);  // twice is once

    // One hit from the canvas and one from the door; a second registration would have made three.
    EXPECT_EQ(events().RaycastAll({540, 960}).size(), 2u);
    ui.SetActive(false);
    EXPECT_EQ(events().Raycast({540, 960}).gameObject.Get(), &door) << "an inactive canvas takes no hits";
    ui.SetActive(true);
    EXPECT_EQ(events().Raycast({540, 960}).gameObject.Get(), &button);
    // The raycaster dies with its object, so the next tap must reach the door without calling into
    // it.
    world.DestroyImmediate(&ui);  // without RemoveRaycaster
    Tap({540, 960});
    EXPECT_EQ(log, (Events{"door.Down", "door.Up", "door.Click"}));
}

// The press goes to the cup and the drag to the tray, each being the nearest object that handles
// it. Since they differ, the cup gets its Up as soon as the drag begins and loses the click, even
// though the release is over it.
TEST_F(PointerTest, DragTakenByTheParentReleasesTheChildAtOnce) {
    GameObject& tray = world.CreateObject("tray");
    auto& dragger = Listen<Dragger>(tray);
    GameObject& cup = Target("cup", {}, &tray.transform());
    cup.transform().SetLocalScale({5, 5, 1});  // the release is still over the cup
    Listen<Tapper>(cup);

    // The first move of 10 pixels both begins the drag and counts as a Drag, so three moves give
    // three Drag lines.
    Gesture(ScreenOf({}), {30, 0}, 3);
    EXPECT_EQ(log, (Events{"cup.Down", "tray.BeginDrag", "cup.Up[dragging]", "tray.Drag", "tray.Drag", "tray.Drag",
                           "tray.EndDrag"}))
        << "the cup lets go when the drag begins and is not clicked";
    // Entry 0 is BeginDrag, sent while the cup still held the press; entry 1 is the first Drag
    // after it let go.
    const PointerEventData& drag = dragger.seen.at(1);
    EXPECT_TRUE(drag.dragging);
    EXPECT_FALSE(drag.pointerPress) << "nobody holds the press any more";
    EXPECT_FALSE(drag.eligibleForClick);
    EXPECT_EQ(drag.pointerDrag.Get(), &tray);
}

TEST_F(PointerTest, ClickAfterADragHandledByTheSameObject) {
    // The piece follows the finger, so the release is over it: it is clicked, and the event says dragging.
    GameObject& piece = Target("piece");
    auto& grabber = Listen<Grabber>(piece);
    grabber.react = [this](Component& self, const std::string& what, const PointerEventData& e) {
        if (what != "Drag") return;
        // Puts the piece under the pointer on every Drag. It reaches only 50 pixels from its
        // centre, so it must follow to be under the release at 200.
        Vec3 p = Camera::Main(world)->ScreenToWorldPoint(Vec3{e.position, 0});
        self.transform().SetPosition({p.x, p.y, 0});
    };
    Gesture(ScreenOf({}), {200, 0}, 4);
    EXPECT_EQ(log, (Events{"piece.Down", "piece.BeginDrag", "piece.Drag", "piece.Drag", "piece.Drag", "piece.Drag",
                           "piece.Up[dragging]", "piece.Click[dragging]", "piece.EndDrag"}));

    // A piece that stays put while the finger leaves it is not clicked.
    log.clear();
    // Both the reaction and the position are reset, so the piece now stays at the centre and the
    // release misses it. Up still arrives, because it goes to the object that was pressed; Click
    // also needs the release to be over it.
    grabber.react = nullptr;
    piece.transform().SetPosition({});
    Gesture(ScreenOf({}), {200, 0}, 4);
    EXPECT_EQ(log, (Events{"piece.Down", "piece.BeginDrag", "piece.Drag", "piece.Drag", "piece.Drag", "piece.Drag",
                           "piece.Up[dragging]", "piece.EndDrag"}));
}

TEST_F(PointerTest, EventsCarryPositionsDeltasAndTheWorldPoint) {
    GameObject& box = Target("box", {1, 2, 3});
    box.transform().SetLocalScale({4, 4, 1});
    auto& grabber = Listen<Grabber>(box);
    Vec2 press = ScreenOf({1, 2, 0});  // (640, 1160)
    input().InjectPointerDown(press);
    // Four pixels stay below the default threshold, so no handler is called, but the move still
    // counts as the previous event for the next delta: (16, 5) - (4, 0) = (12, 5).
    input().InjectPointerMove(press + Vec2{4, 0});
    input().InjectPointerMove(press + Vec2{16, 5});
    input().InjectPointerUp(press + Vec2{16, 5});
    Frame();
    ASSERT_EQ(log, (Events{"box.Down", "box.BeginDrag", "box.Drag", "box.Up[dragging]", "box.Click[dragging]",
                           "box.EndDrag"}));
    // `seen` runs parallel to the log: 0 is Down, 1 is BeginDrag, 2 is Drag.
    const PointerEventData& down = grabber.seen[0];
    EXPECT_EQ(down.position, press);
    EXPECT_EQ(down.delta, Vec2{});
    EXPECT_FALSE(down.dragging);
    EXPECT_EQ(down.pointerPress.Get(), &box);
    EXPECT_EQ(down.pointerCurrentRaycast.gameObject.Get(), &box);
    EXPECT_NEAR(down.worldPosition().x, 1, 1e-4);
    EXPECT_NEAR(down.worldPosition().y, 2, 1e-4);
    EXPECT_NEAR(down.worldPosition().z, 3, 1e-4) << "on the plane of the object hit";
    // From the camera at z = -10 to the box at z = 3.
    EXPECT_NEAR(down.pointerCurrentRaycast.distance, 13, 1e-3);

    const PointerEventData& drag = grabber.seen[2];
    EXPECT_EQ(drag.position, press + Vec2(16, 5));
    EXPECT_EQ(drag.delta, Vec2(12, 5)) << "since the previous event";
    EXPECT_EQ(drag.pressPosition, press);
    EXPECT_TRUE(drag.dragging);
    // 16 pixels at 100 per unit add 0.16 to the press at x = 1.
    EXPECT_NEAR(drag.worldPosition().x, 1.16f, 1e-4);
    EXPECT_EQ(drag.pointerPressRaycast.screenPosition, press);
}

TEST_F(PointerTest, HandlersMayDestroyTheirObject) {
    struct Case {
        std::string when;
        bool immediate;
        Events expected;
    };
    // The gesture has two moves, so a full run has two Drag lines. Each list ends with the event
    // that destroyed the box: nothing more reaches it, not even the EndDrag that would close the
    // drag.
    const std::vector<Case> cases = {
        {"Down", true, {"box.Down"}},
        {"Down", false, {"box.Down"}},  // on its way out: the rest of the gesture skips it
        {"BeginDrag", true, {"box.Down", "box.BeginDrag"}},
        {"Drag", false, {"box.Down", "box.BeginDrag", "box.Drag"}},
        {"Up", true, {"box.Down", "box.BeginDrag", "box.Drag", "box.Drag", "box.Up[dragging]"}},
        {"Click", true, {"box.Down", "box.BeginDrag", "box.Drag", "box.Drag", "box.Up[dragging]", "box.Click[dragging]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when + (c.immediate ? " at once" : " deferred"));
        log.clear();
        GameObject& box = Target("box");
        box.transform().SetLocalScale({5, 5, 1});
        auto& g = Listen<Grabber>(box);
        // The reaction compares against this case's `when`, so it fires on one event and lets the
        // earlier ones pass.
        g.react = [&c](Component& self, const std::string& what, const PointerEventData&) {
            if (what != c.when) return;
            if (c.immediate)
                self.world().DestroyImmediate(&self.gameObject());
            else
                self.world().Destroy(&self.gameObject());
        };
        // Shows that the box is gone after the frame in the deferred cases as well.
        Weak<GameObject> handle(&box);
        Gesture(ScreenOf({}), {40, 0}, 2);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(handle);
        Tap(ScreenOf({}));  // the event system holds nothing stale
    }
}

// The cup's Up is sent in the middle of starting the drag, after the tray's BeginDrag and before
// its first Drag. The tray has to be checked again at that point, or the Drag would go to a
// destroyed object.
TEST_F(PointerTest, ChildDestroyingTheDragTargetStopsTheDrag) {
    GameObject& tray = world.CreateObject("tray");
    Listen<Dragger>(tray);
    GameObject& cup = Target("cup", {}, &tray.transform());
    cup.transform().SetLocalScale({5, 5, 1});
    auto& tapper = Listen<Tapper>(cup);
    tapper.react = [](Component& self, const std::string& what, const PointerEventData&) {
        // Destroying the tray takes the cup, its child, with it.
        if (what == "Up") self.world().DestroyImmediate(&self.transform().parent()->gameObject());
    };
    Gesture(ScreenOf({}), {30, 0}, 3);
    EXPECT_EQ(log, (Events{"cup.Down", "tray.BeginDrag", "cup.Up[dragging]"}));
}

TEST_F(PointerTest, PressWhileDownIsAMoveAndAStrayReleaseOnlyMoves) {
    GameObject& box = Target("box");
    Listen<Tapper>(box);
    Log::SetStderr(false);
    LogCapture capture;
    // No press is active, so this release calls no handler.
    input().InjectPointerUp(ScreenOf({}));
    input().InjectPointerDown(ScreenOf({}));
    // The second press is treated as a move of 3 pixels, too short for a drag. It gives a warning
    // but no second Down, so the gesture ends as one ordinary click.
    input().InjectPointerDown(ScreenOf({}) + Vec2{3, 0});
    input().InjectPointerUp(ScreenOf({}) + Vec2{3, 0});
    Frame();
    Log::SetStderr(true);
    EXPECT_EQ(log, (Events{"box.Down", "box.Up", "box.Click"}));
    EXPECT_TRUE(capture.Contains("pointer down while the pointer is already down"));
}

}  // namespace
