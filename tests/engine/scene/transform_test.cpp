// Placement maths of transforms and the camera conversions.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Checks where transforms end up after parenting, rotation and scaling, and how a camera maps
// between pixels, viewport and world. Each test builds its own world, so no state passes between
// them. Vectors are compared axis by axis with a small tolerance, because rotations leave rounding
// errors, while links between objects are compared exactly by address.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldPlacementFollowsParents) {
    World world;
    Transform& parent = world.CreateObject("p").transform();
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = world.CreateObject("c", &parent).transform();
    child.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2),
    // and adding (1, 2) gives (1, 4).
    ExpectNear(child.position(), {1, 4, 0});
    EXPECT_NEAR(child.eulerAngles().z, 90, 1e-3);
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
    World world;
    Transform& t = world.CreateObject("t").transform();
    // Whole turns are added or removed until the angle lies from 0 up to but not including 360:
    // -90 + 360 = 270, and 725 - 720 = 5.
    struct Case { float set; float read; } cases[] = {{-90, 270}, {450, 90}, {360, 0}, {725, 5}, {-0.5f, 359.5f}};
    for (auto c : cases) {
        t.SetLocalEulerAngles({0, 0, c.set});
        EXPECT_NEAR(t.localEulerAngles().z, c.read, 1e-3) << c.set;
        // The quaternion says the same thing.
        EXPECT_NEAR(DeltaAngle(t.localRotation().EulerAngles().z, c.read), 0, 1e-2) << c.set;
    }
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    World world;
    Transform& a = world.CreateObject("a").transform();
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalEulerAngles({0, 0, 45});
    Transform& t = world.CreateObject("t").transform();
    t.SetLocalPosition({1, 1, 0});
    // With true the world placement is kept, so the local values must absorb the parent's offset
    // and its 45 degree turn.
    t.SetParent(&a, true);
    ExpectNear(t.position(), {1, 1, 0});
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3);
    t.SetParent(nullptr, true);
    ExpectNear(t.position(), {1, 1, 0});
    // With false the local numbers are kept and the object moves in the world instead, to about
    // (5, 1.41, 0).
    t.SetParent(&a, false);
    ExpectNear(t.localPosition(), {1, 1, 0});
    EXPECT_EQ(a.Find("t"), &t);
    EXPECT_EQ(t.GetPath(), "a/t");
}

TEST(TransformTest, ReparentingUnderADescendantIsRefused) {
    World world;
    Transform& a = world.CreateObject("a").transform();
    Transform& b = world.CreateObject("b", &a).transform();
    Log::SetStderr(false);
    a.SetParent(&b);
    Log::SetStderr(true);
    // Accepting the parent would have closed a loop between the two; a refusal leaves both links
    // as they were.
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(TransformTest, ActivationFollowsANewParent) {
    World world;
    GameObject& off = world.CreateObject("off");
    off.SetActive(false);
    GameObject& t = world.CreateObject("t");
    t.transform().SetParent(&off.transform());
    // The object's own flag was never switched off; the inactive parent alone hides it, from Find
    // as well. Detaching it brings it back without a SetActive call.
    EXPECT_FALSE(t.activeInHierarchy());
    EXPECT_EQ(world.Find("t"), nullptr);
    t.transform().SetParent(nullptr);
    EXPECT_TRUE(t.activeInHierarchy());
    EXPECT_EQ(world.Find("t"), &t);
}

TEST(CameraTest, ConvertsBetweenScreenWorldAndViewport) {
    World world;
    world.GetSystem<Screen>().SetSize(1080, 1920);
    GameObject& go = world.CreateObject("Main Camera");
    go.transform().SetPosition({0, 0, -10});
    Camera& cam = go.AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(world), &cam);
    // Bottom-left pixel is the world's (-5.4, -9.6); the centre is (0, 0).
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 0}), {-5.4f, -9.6f, -10});
    // The third screen coordinate is the distance in front of the camera: 10 from z = -10 lands on
    // z = 0.
    ExpectNear(cam.ScreenToWorldPoint({540, 960, 10}), {0, 0, 0});
    ExpectNear(cam.WorldToScreenPoint({5.4f, 9.6f, 0}), {1080, 1920, 10});
    // The visible half height is 9.6, so 4.8 lies a quarter of the view above the centre: 0.5 +
    // 0.25 = 0.75.
    ExpectNear(cam.WorldToViewportPoint({0, 4.8f, 0}), {0.5f, 0.75f, 10});
    // A settable matrix: doubling the vertical scale halves the visible height.
    Mat4 m = cam.worldToCameraMatrix();
    // Element (1, 1) scales y. The point at 4.8 now counts as 9.6, the top edge, and its depth
    // stays 10.
    m.At(1, 1) *= 2;
    cam.SetWorldToCameraMatrix(m);
    ExpectNear(cam.WorldToViewportPoint({0, 4.8f, 0}), {0.5f, 1.0f, 10});
}

}  // namespace
