// Collider shapes in world space: point tests under position, z rotation, scale and parents, and
// overlap of every pair of shape kinds, including concave outlines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// An L: the unit squares (0..1, 0..1), (1..2, 0..1) and (0..1, 1..2); the notch is (1..2, 1..2).
const std::vector<Vec2> L_SHAPE = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// Checks 2D collider shapes in world space, first against single points and then against each
// other. Small helpers place a GameObject with a local position, z rotation and scale and attach a
// box, circle or polygon to it. The tables store functions instead of colliders, because a
// collider needs a World and each row gets a fresh one. Shapes are queried right after being built
// or moved, without stepping the world, so they have to reflect the current transform and fields.
GameObject& Place(World& w, Vec3 position, float zDegrees = 0, Vec3 scale = {1, 1, 1}, Transform* parent = nullptr) {
    GameObject& go = w.CreateObject("shape", parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles({0, 0, zDegrees});
    go.transform().SetLocalScale(scale);
    return go;
}

// Takes the full size, not half of it: {1, 1} reaches 0.5 from the centre. The fields are set
// after the component is added, so the collider must pick up later changes.
BoxCollider2D& Box(GameObject& go, Vec2 size, Vec2 offset = {}) {
    auto& c = go.AddComponent<BoxCollider2D>();
    c.size = size;
    c.offset = offset;
    return c;
}

CircleCollider2D& Circle(GameObject& go, float radius, Vec2 offset = {}) {
    auto& c = go.AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.offset = offset;
    return c;
}

PolygonCollider2D& Polygon(GameObject& go, std::vector<Vec2> points) {
    auto& c = go.AddComponent<PolygonCollider2D>();
    // A refused outline fails the test here, which keeps a mistyped table row from passing as a
    // shape that hits nothing.
    EXPECT_TRUE(c.SetPoints(std::move(points)));
    return c;
}

// The points lie slightly off the edges, so that rounding in the rotation cannot change the
// answer.
struct PointCase {
    std::string name;
    std::function<Collider2D&(World&)> make;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

TEST(ColliderShape, PointTestsFollowTheTransform) {
    const std::vector<PointCase> cases = {
        // Scale before rotation: local 4 x 1 turned upright, centred at (3, 1): x 2.5..3.5, y -1..3.
        {"box scaled then rotated",
         [](World& w) -> Collider2D& { return Box(Place(w, {3, 1, 0}, 90, {2, 1, 1}), {2, 1}); },
         {{3, 2.9f}, {2.6f, -0.9f}, {3.4f, 1}},
         {{3.6f, 1}, {3, 3.1f}, {4.9f, 1}, {3, -1.1f}}},
        {"box offset turns with the object",
         [](World& w) -> Collider2D& { return Box(Place(w, {}, 90), {1, 1}, {1, 0}); },
         {{0, 1.4f}, {0.4f, 0.6f}},
         {{1, 0}, {0, 0.4f}}},
        // Under a parent turned 45 degrees and scaled 2: a diamond around (sqrt 2, sqrt 2), reach sqrt 2.
        {"box under a rotated, scaled parent",
         [](World& w) -> Collider2D& {
             // The child's local (1, 0) is doubled and turned to (1.414, 1.414), and its 1 x 1 box
             // becomes 2 x 2 with a half diagonal of 1.414. A point 1.3 straight along an axis is
             // inside; one offset by 1.0 on both axes is outside, as 1.0 + 1.0 exceeds 1.414.
             GameObject& parent = Place(w, {}, 45, {2, 2, 1});
             return Box(Place(w, {1, 0, 0}, 0, {1, 1, 1}, &parent.transform()), {1, 1});
         },
         {{1.414f + 1.3f, 1.414f}, {1.414f, 1.414f - 1.3f}},
         {{1.414f + 1.0f, 1.414f + 1.0f}, {1.414f - 0.8f, 1.414f + 0.8f}}},
        {"circle radius grows with the larger scale",
         [](World& w) -> Collider2D& { return Circle(Place(w, {-2, 0, 0}, 0, {3, 1, 1}), 0.5f); },
         {{-0.6f, 0}, {-2, 1.4f}},
         {{-0.4f, 0}, {-2, 1.6f}}},
        {"circle offset turns with the object",
         [](World& w) -> Collider2D& { return Circle(Place(w, {}, 90), 0.5f, {0, 1}); },
         {{-1, 0}, {-1.4f, 0}},
         {{0, 1}, {-0.4f, 0.4f}}},
        // Turned half round, halved and moved to (5, 5): the point p of the outline lands on (5, 5) - p / 2.
        {"concave polygon rotated and scaled",
         [](World& w) -> Collider2D& { return Polygon(Place(w, {5, 5, 0}, 180, {0.5f, 0.5f, 1}), L_SHAPE); },
         {{4.75f, 4.25f}, {4.25f, 4.75f}, {4.75f, 4.75f}},
         {{4.25f, 4.25f}, {5.1f, 4.5f}, {3.9f, 4.5f}}},
        {"polygon mirrored by a negative scale",
         [](World& w) -> Collider2D& { return Polygon(Place(w, {}, 0, {-1, 1, 1}), {{0, 0}, {2, 0}, {0, 2}}); },
         {{-0.5f, 0.5f}, {-1.9f, 0.05f}},
         {{0.5f, 0.5f}, {-1.5f, 1.5f}}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each row keeps the shapes of earlier rows out of the way.
        World w;
        Collider2D& collider = c.make(w);
        for (Vec2 p : c.inside) EXPECT_TRUE(collider.OverlapPoint(p)) << "(" << p.x << ", " << p.y << ") should be inside";
        // In the scaled circle row, radius 0.5 times the larger scale 3 gives 1.5, so the edge is
        // at x -0.5: -0.6 is inside and -0.4 outside. In the concave row, the notch point (1.5,
        // 1.5) lands on (4.25, 4.25) and must be outside.
        for (Vec2 p : c.outside) EXPECT_FALSE(collider.OverlapPoint(p)) << "(" << p.x << ", " << p.y << ") should be outside";
    }
}

TEST(ColliderShape, FollowsTheObjectWhenItMovesLater) {
    World w;
    GameObject& go = Place(w, {});
    auto& box = Box(go, {1, 1});
    // Asking once before the move would expose a shape that is computed on first use and then
    // kept.
    EXPECT_TRUE(box.OverlapPoint({0, 0}));
    go.transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(box.OverlapPoint({0, 0}));
    EXPECT_TRUE(box.OverlapPoint({10.4f, 0.4f}));
    go.transform().SetLocalEulerAngles({0, 0, 45});
    // The turned box is a diamond reaching 0.707 from its centre, and 0.45 + 0.45 = 0.9 lies
    // beyond it. Unturned, the same point would be inside.
    EXPECT_FALSE(box.OverlapPoint({10.45f, 0.45f})) << "the corner turned away";
}

struct OverlapCase {
    std::string name;
    std::function<Collider2D&(World&)> first;
    std::function<Collider2D&(World&)> second;
    bool overlap;
};

TEST(ColliderShape, OverlapOfEveryShapePair) {
    // Here z is the rotation in degrees, not a position. The inner lambda captures by copy because
    // it runs later, when these arguments no longer exist.
    auto box = [](Vec3 at, Vec2 size, float z = 0) {
        return [=](World& w) -> Collider2D& { return Box(Place(w, at, z), size); };
    };
    auto circle = [](Vec3 at, float r) { return [=](World& w) -> Collider2D& { return Circle(Place(w, at), r); }; };
    auto polygon = [](Vec3 at, std::vector<Vec2> pts) {
        return [=](World& w) -> Collider2D& { return Polygon(Place(w, at), pts); };
    };
    // The L turned half round about (1.5, 1.5): its notch faces the first L's notch.
    const std::vector<Vec2> flipped = {{3, 3}, {1, 3}, {1, 2}, {2, 2}, {2, 1}, {3, 1}};
    // Near misses are paired with near hits. The box corner (1, 1) is 0.707 from (1.5, 1.5), so
    // radius 0.6 misses and 0.8 reaches. The notch walls are 0.6 from (1.6, 1.6), so 0.3 misses
    // and 0.7 reaches. The rows with one shape wholly inside the other have no crossing edges, so
    // comparing edges alone would not find them.
    const std::vector<OverlapCase> cases = {
        {"box box overlapping", box({}, {2, 2}), box({1.5f, 0.5f, 0}, {2, 2}), true},
        {"box box apart", box({}, {2, 2}), box({2.1f, 0, 0}, {2, 2}), false},
        // The diamond's bounds reach the small box, the diamond does not.
        {"rotated box misses a box in its bounds", box({}, {2, 2}, 45), box({1.3f, 1.3f, 0}, {1, 1}), false},
        {"rotated box reaches a box", box({}, {2, 2}, 45), box({1.1f, 0.9f, 0}, {1, 1}), true},
        {"circle beside a box corner", box({}, {2, 2}), circle({1.5f, 1.5f, 0}, 0.6f), false},
        {"circle over a box corner", box({}, {2, 2}), circle({1.5f, 1.5f, 0}, 0.8f), true},
        {"box inside a circle", circle({}, 5), box({1, 1, 0}, {0.5f, 0.5f}), true},
        {"circle inside a box", box({}, {4, 4}), circle({0.5f, 0, 0}, 0.2f), true},
        {"circles overlapping", circle({}, 1), circle({1.9f, 0, 0}, 1), true},
        {"circles apart", circle({}, 1), circle({2.1f, 0, 0}, 1), false},
        // The L's convex hull covers its notch; the L itself does not.
        {"circle in the notch of a concave polygon", polygon({}, L_SHAPE), circle({1.6f, 1.6f, 0}, 0.3f), false},
        {"circle reaching into a concave polygon", polygon({}, L_SHAPE), circle({1.6f, 1.6f, 0}, 0.7f), true},
        {"circle inside a concave polygon", polygon({}, L_SHAPE), circle({0.5f, 0.5f, 0}, 0.1f), true},
        {"box in the notch of a concave polygon", polygon({}, L_SHAPE), box({1.55f, 1.55f, 0}, {0.8f, 0.8f}), false},
        {"box inside a concave polygon", polygon({}, L_SHAPE), box({0.5f, 0.5f, 0}, {0.2f, 0.2f}), true},
        {"concave polygons nested in each other's notch", polygon({}, L_SHAPE), polygon({0.1f, 0.1f, 0}, flipped), false},
        {"concave polygons overlapping", polygon({}, L_SHAPE), polygon({-0.1f, -0.1f, 0}, flipped), true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Collider2D& a = c.first(w);
        Collider2D& b = c.second(w);
        EXPECT_EQ(a.Overlaps(b), c.overlap);
        // The two colliders are often of different kinds, so asking from the other side checks
        // that the answer does not depend on which one is asked.
        EXPECT_EQ(b.Overlaps(a), c.overlap) << "overlap is symmetric";
    }
}

TEST(ColliderShape, BadPolygonOutlinesAreRefusedAndKeepTheOldPoints) {
    World w;
    auto& poly = w.CreateObject("Lever").AddComponent<PolygonCollider2D>();
    // Sets the outline that the refusals below must leave untouched, so the test stops if this
    // fails.
    ASSERT_TRUE(poly.SetPoints(L_SHAPE));
    // The refusals are meant to be logged, so stderr output is off during the loop. The setting is
    // static and has to be turned back on for later tests.
    Log::SetStderr(false);
    struct Bad {
        std::vector<Vec2> points;
        const char* message;
    };
    // The second row has four points but two distinct ones. The bow tie has a signed area of -1.5,
    // so the area check alone would not refuse it and the crossing must be looked for separately.
    const std::vector<Bad> bad = {
        {{{0, 0}, {1, 0}}, "at least 3 distinct points"},
        {{{0, 0}, {1, 0}, {1, 0}, {0, 0}}, "at least 3 distinct points"},
        {{{0, 0}, {1, 0}, {2, 0}}, "encloses no area"},
        {{{0, 0}, {3, 2}, {3, 0}, {0, 1}}, "crosses itself"},  // a bow tie
        {{{0, 0}, {1, 0}, {0, std::nanf("")}}, "not a finite number"},
    };
    for (const Bad& b : bad) {
        // Created anew for each row, so a message from an earlier row cannot satisfy the checks.
        LogCapture log;
        EXPECT_FALSE(poly.SetPoints(b.points));
        EXPECT_TRUE(log.Contains("PolygonCollider2D on 'Lever'")) << b.message;
        EXPECT_TRUE(log.Contains(b.message)) << b.message;
        EXPECT_EQ(poly.points(), L_SHAPE);
    }
    Log::SetStderr(true);
    // Repeated neighbours and a closing copy of the first point are harmless.
    EXPECT_TRUE(poly.SetPoints({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    // Of the five points given, the doubled start and the closing copy are dropped, leaving (0,
    // 0), (1, 0) and (1, 1).
    EXPECT_EQ(poly.points().size(), 3u);
}

}  // namespace
