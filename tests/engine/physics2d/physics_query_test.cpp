// Point queries over the world's colliders: which colliders take part, layer masks, order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Checks which colliders a point query on Physics2D finds and in what order. The fixture gives
// each test a new World; Box fills it with one-collider objects and All runs the query at the
// fixed point (0.1, 0.1), so the tests vary depth, layer and active state instead of position. The
// expected lists hold addresses in order, so one comparison covers both membership and sorting,
// with the smaller z first.
class PhysicsQueryTest : public ::testing::Test {
protected:
    BoxCollider2D& Box(const char* name, float z, int layer = 0) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({0, 0, z});
        go.SetLayer(layer);
        return go.AddComponent<BoxCollider2D>();
    }
    std::vector<Collider2D*> All(unsigned mask = Physics2D::ALL_LAYERS) {
        return world.GetSystem<Physics2D>().OverlapPointAll({0.1f, 0.1f}, mask);
    }
    World world;
};

TEST_F(PhysicsQueryTest, NearestTheViewerComesFirst) {
    auto& back = Box("back", 5);
    auto& front = Box("front", -1);
    auto& middle = Box("middle", 2);
    Physics2D& physics = world.GetSystem<Physics2D>();
    EXPECT_EQ(physics.OverlapPoint({0.1f, 0.1f}), &front);
    // Created as back, front, middle, the boxes stand in neither creation order nor its reverse
    // here, so only sorting by z (-1, 2, 5) gives this list.
    EXPECT_EQ(All(), (std::vector<Collider2D*>{&front, &middle, &back}));
    EXPECT_EQ(physics.OverlapPoint({3, 3}), nullptr);
}

TEST_F(PhysicsQueryTest, LayerMasksSelectByTheObjectsLayer) {
    auto& ground = Box("ground", 0, 0);
    auto& items = Box("items", 1, 8);
    auto& top = Box("top", 2, 31);
    EXPECT_EQ(All(1u << 8), (std::vector<Collider2D*>{&items}));
    // Bits 0 and 31 are the two ends of the mask. The literals are unsigned so that the shift into
    // bit 31 stays well defined.
    EXPECT_EQ(All((1u << 0) | (1u << 31)), (std::vector<Collider2D*>{&ground, &top}));
    EXPECT_TRUE(All(0).empty());
    items.gameObject().SetLayer(3);
    EXPECT_TRUE(All(1u << 8).empty()) << "the layer is read from the object at query time";
    // A layer outside 0 to 31 is in no mask, not even a full one. The range has to be checked
    // before shifting, since shifting a 32-bit value by 32 or by -1 is undefined.
    EXPECT_FALSE(Physics2D::LayerInMask(32, ~0u));
    EXPECT_FALSE(Physics2D::LayerInMask(-1, ~0u));
}

TEST_F(PhysicsQueryTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    auto& a = Box("a", 0);
    auto& b = Box("b", 1);
    auto& c = Box("c", 2);
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    auto& d = child.AddComponent<CircleCollider2D>();

    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    parent.SetActive(false);
    world.Destroy(&c.gameObject());  // still there until the end of the frame, but on its way out
    EXPECT_TRUE(All().empty());
    EXPECT_FALSE(a.OverlapPoint({0, 0}));
    EXPECT_FALSE(d.OverlapPoint({0, 0}));

    a.SetEnabled(true);
    parent.SetActive(true);
    EXPECT_EQ(All(), (std::vector<Collider2D*>{&a, &d}));
    world.Step(0.02f);
    // The two left are a and d. The inactive b isn't counted either, so the registry holds only
    // colliders that take part.
    EXPECT_EQ(world.GetSystem<Physics2D>().colliders().size(), 2u) << "the destroyed collider left the registry";
}

TEST_F(PhysicsQueryTest, ComponentAddedToAnInactiveObjectJoinsWhenItWakes) {
    GameObject& go = world.CreateObject("late");
    go.SetActive(false);
    auto& box = go.AddComponent<BoxCollider2D>();
    EXPECT_TRUE(All().empty());
    go.SetActive(true);
    EXPECT_EQ(All(), (std::vector<Collider2D*>{&box}));
    // Destroys the component alone; its object stays in the world, yet the collider must leave the
    // query results at once.
    world.DestroyImmediate(&box);
    EXPECT_TRUE(All().empty());
}

}  // namespace
