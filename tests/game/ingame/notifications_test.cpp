// The floating notification labels of the booted interface: placed over a world point, rising for
// a second, back to the pool of ten, and a pool that grows when more are on screen.
#include <gtest/gtest.h>

#include <vector>

#include "../integration/booted_scene_fixture.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ui_notifications.hpp"

namespace {

using namespace scene_test;
using Game::UI::UINotifications;

// ShowNotification places a label over a world point, lets it rise and then returns it to the
// pool. The tests check this from two sides: the active labels under the controller and the
// controller's idle count. Labels in use are missing from the idle count, so both must agree
// before, during and after the rise.
class NotificationsTest : public BootedScene {
protected:
    UINotifications& notifications() {
        UINotifications* registered = ui().GetNotificationsController();
        EXPECT_NE(registered, nullptr);
        return *registered;
    }
    // The search includes inactive objects and then drops them, so labels resting in the pool are
    // not counted.
    std::vector<engine::Text*> OnScreen() {
        std::vector<engine::Text*> out;
        for (engine::Text* label : notifications().gameObject().GetComponentsInChildren<engine::Text>(true))
            if (label->gameObject().activeSelf()) out.push_back(label);
        return out;
    }
};

TEST_F(NotificationsTest, ALabelRisesFromTheWorldPointAndGoesBackToThePool) {
    EXPECT_EQ(notifications().idleCount(), 10u);
    EXPECT_TRUE(OnScreen().empty());
    const engine::Vec2 canvas = notifications().canvasSize();
    EXPECT_FLOAT_EQ(canvas.y, 1920.0f) << "the canvas of the 1080 x 1920 reference, scaled by height";

    struct Case {
        engine::Vec3 world;
        engine::Vec2 expected;  // anchored position, canvas units from the centre
    };
    // One world unit is 100 canvas units here: (2, -3) lands at (200, -300), and (-5.4, 9.6) at a
    // corner of the canvas.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0}}, Case{{2, -3, 0}, {200, -300}}, Case{{-5.4f, 9.6f, 0}, {-540, 960}}}) {
        notifications().ShowNotification("+100", c.world);
        auto shown = OnScreen();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text(), "+100");
        auto* rect = shown[0]->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect->anchoredPosition().x, c.expected.x, 0.5f);
        EXPECT_NEAR(rect->anchoredPosition().y, c.expected.y, 0.5f);
        Seconds(0.5f);
        EXPECT_GT(rect->anchoredPosition().y, c.expected.y + 10) << "rising";
        // At 1.1 s in total the rise is over. The pooled label keeps its last position, 100 units
        // above the start, so it can still be read.
        Seconds(0.6f);
        EXPECT_NEAR(rect->anchoredPosition().y, c.expected.y + 100, 0.5f);
        EXPECT_TRUE(OnScreen().empty());
        EXPECT_EQ(notifications().idleCount(), 10u);
    }
}

TEST_F(NotificationsTest, MoreThanTenAtOnceGrowThePool) {
    // Two labels more than the pool holds are created, and they stay in it afterwards: 12 idle,
    // not 10.
    for (int i = 0; i < 12; ++i) notifications().ShowNotification("Found!", {0, 0, 0});
    EXPECT_EQ(OnScreen().size(), 12u);
    EXPECT_EQ(notifications().idleCount(), 0u);
    Seconds(1.2f);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_EQ(notifications().idleCount(), 12u);
}

}  // namespace
