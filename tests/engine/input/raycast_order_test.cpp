// Which collider the pointer is over: sorting layer, then order, then z; camera and event masks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/event_system.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/sorting.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Checks the order in which pointer raycasts return colliders stacked under one screen point, and
// which of them are left out. The fixture owns a World with a camera at z -10, and its helper
// turns a table row into a GameObject with a circle collider and, where sorting is given, a
// renderer with fixed values. Tests query the EventSystem straight after building the scene,
// without stepping the world, and compare object names from the topmost down.
struct FakeSprite : Component, ISortedRenderer {
    int layer = 0, order = 0;
    int sortingLayer() const override { return layer; }
    int sortingOrder() const override { return order; }
};

struct Piece {
    const char* name;
    float z;
    std::optional<std::pair<int, int>> sorting;  // layer, order of its renderer; none: no renderer
};

struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<std::string> expected;  // topmost first
};

class RaycastOrderTest : public ::testing::Test {
protected:
    RaycastOrderTest() {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
    }
    GameObject& Add(const Piece& p) {
        GameObject& go = world.CreateObject(p.name);
        go.transform().SetPosition({0, 0, p.z});
        // Without sorting the object gets no renderer at all, which is a different case from a
        // renderer at layer 0, order 0.
        if (p.sorting) {
            auto& sprite = go.AddComponent<FakeSprite>();
            sprite.layer = p.sorting->first;
            sprite.order = p.sorting->second;
        }
        go.AddComponent<CircleCollider2D>();
        return go;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& r : world.GetSystem<EventSystem>().RaycastAll({540, 960})) out.push_back(r.gameObject->name());
        return out;
    }
    World world;
    Camera* camera = nullptr;
};

TEST_F(RaycastOrderTest, TopmostBySortingLayerThenOrderThenZ) {
    // Apart from the tie, pieces are listed bottom first, so returning them in creation order
    // would fail. In the order 0 case z runs -5, 0, 5 while the orders run -1, 0, 1, so sorting by
    // z alone would give the exact reverse.
    const std::vector<Case> cases = {
        {"smaller z is nearer", {{"far", 2, std::pair{0, 0}}, {"near", -1, std::pair{0, 0}}}, {"near", "far"}},
        {"higher order beats z", {{"low", -3, std::pair{0, 1}}, {"high", 3, std::pair{0, 5}}}, {"high", "low"}},
        {"higher layer beats order", {{"busy", 0, std::pair{0, 100}}, {"top", 0, std::pair{1, 0}}}, {"top", "busy"}},
        {"no renderer counts as order 0",
         {{"under", -5, std::pair{0, -1}}, {"bare", 0, std::nullopt}, {"over", 5, std::pair{0, 1}}},
         {"over", "bare", "under"}},
        {"without renderers z decides", {{"b", 1, std::nullopt}, {"a", 0.5f, std::nullopt}}, {"a", "b"}},
        {"equal sorting keeps the order they were enabled in",
         {{"first", 0, std::pair{0, 0}}, {"second", 0, std::pair{0, 0}}},
         {"first", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        for (const Piece& p : c.pieces) made.push_back(&Add(p));
        EXPECT_EQ(Names(), c.expected);
        // The cases share one World and one screen point, so leftovers would show up in the next
        // result. No frame is stepped in between, hence the immediate destroy.
        for (GameObject* go : made) world.DestroyImmediate(go);
    }
}

TEST_F(RaycastOrderTest, OneResultPerObjectAndOnlyLayersTheCameraDraws) {
    GameObject& two = Add({"two colliders", 0, std::nullopt});
    // The screen centre lies inside both circles, yet the object must be listed once.
    two.AddComponent<CircleCollider2D>().radius = 2;
    GameObject& hidden = Add({"hidden", -1, std::nullopt});
    hidden.SetLayer(5);
    GameObject& ui = Add({"ui layer", -2, std::nullopt});
    ui.SetLayer(6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ui layer", "hidden", "two colliders"}));
    camera->cullingMask = ~(1u << 5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ui layer", "two colliders"}));
    // The camera mask set above is still in force, so layers 5 and 6 are both out now.
    world.GetSystem<EventSystem>().colliderRaycaster().eventMask = ~(1u << 6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"two colliders"}));
}

TEST_F(RaycastOrderTest, TheScreenPointGoesThroughTheMainCamera) {
    GameObject& left = Add({"left", 0, std::nullopt});
    // Moved after its collider was added, so the raycast has to use the current position: the
    // screen centre misses it and a point 300 pixels further left hits it.
    left.transform().SetPosition({-3, 0, 0});
    auto& es = world.GetSystem<EventSystem>();
    EXPECT_FALSE(es.Raycast({540, 960}).isValid());
    EXPECT_EQ(es.Raycast({240, 960}).gameObject.Get(), &left);
    camera->transform().SetPosition({-3, 0, -10});
    EXPECT_EQ(es.Raycast({540, 960}).gameObject.Get(), &left) << "the camera moved over it";
    camera->gameObject().SetActive(false);
    EXPECT_FALSE(es.Raycast({540, 960}).isValid()) << "no camera, no world hits";
}

}  // namespace
