// Buttons pressed through injected pointer input: clicks, press tint, and what does not click.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui_test_support.hpp"

using namespace engine;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the button exists by now. They depend
    // on each other in order: the canvas, then the image on it, then the button on the image's
    // object.
    ButtonTest() {
        button.colors.fadeDuration = 0;  // tints change at once
        button.onClick.AddListener([this] { ++clicks; });
    }
    ui_test::CanvasWorld ui;
    Image& image = ui.BoxWith<Image>("button", 100, 100, 200, 150);
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnceAndThePressTintsTheGraphic) {
    // Injected input waits until the next Step delivers it. The click comes with the release, so
    // after the press only the tint has changed.
    ui.input().InjectPointerDown({150, 125});
    ui.Step();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.tint(), button.colors.pressedColor);
    EXPECT_EQ(clicks, 0);
    ui.input().InjectPointerUp({152, 124});
    ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(image.tint(), button.colors.normalColor);
    EXPECT_EQ(button.targetGraphic(), &image);

    // One unit inside two edges of the box, which spans 100 to 200 in x and 100 to 150 in y.
    ui.Tap({101, 149});
    EXPECT_EQ(clicks, 2);
    ui.Tap({99, 125});  // just outside
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressingAndSlidingOffDoesNotClick) {
    // Press, move and release all arrive in a single step and must be handled in order. The
    // release at x = 250 lies outside the button.
    ui.input().InjectPointerDown({150, 125});
    ui.input().InjectPointerMove({250, 125});
    ui.input().InjectPointerUp({250, 125});
    ui.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image.tint(), button.colors.normalColor) << "the release still lets go of the press";
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableIgnoresTaps) {
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    // Filled by the `off` step of the canvas group case and used by its `on` step to remove the
    // same component again.
    CanvasGroup* group = nullptr;
    const Case cases[] = {
        {"interactable off", [&] { button.SetInteractable(false); }, [&] { button.SetInteractable(true); }},
        {"a canvas group above turns interaction off",
         [&] { (group = &ui.root->gameObject().AddComponent<CanvasGroup>())->interactable = false; },
         [&] { ui.world.DestroyImmediate(group); }},
        {"a disabled button", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off();
        ui.Step();
        ui.Tap({150, 125});
        EXPECT_EQ(clicks, 0);
        button.Press();
        EXPECT_EQ(clicks, 0) << "clicks from code follow the same rule";
        // A disabled button is not required to show the disabled tint, so only the cases that
        // leave it enabled check the colour.
        if (button.enabled()) {
            EXPECT_EQ(image.tint(), button.colors.disabledColor);
        }
        c.on();
        ui.Step();
        EXPECT_EQ(image.tint(), button.colors.normalColor);
    }
    // Shows that taps work again after every case was undone, so the zero clicks above came from
    // the switches.
    ui.Tap({150, 125});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintsFadeOverTheFadeDuration) {
    button.colors.fadeDuration = 0.1f;
    ui.input().InjectPointerDown({150, 125});
    ui.Step();  // the press arrives; the fade starts from white
    ui.Step(2);
    Color mid = image.tint();
    // Red must lie strictly between white and the pressed colour, which proves a gradual change
    // without tying the test to an exact curve.
    EXPECT_LT(mid.r, 1.0f);
    EXPECT_GT(mid.r, button.colors.pressedColor.r);
    ui.Step(10);
    EXPECT_EQ(image.tint(), button.colors.pressedColor);
}

TEST_F(ButtonTest, ListenersRunInOrderAndAThrowingOneDoesNotStopTheOthers) {
    std::vector<int> order;
    // Drops the fixture's click counter, so only the listeners added here run.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { order.push_back(1); });
    int second = button.onClick.AddListener([&] { throw std::runtime_error("listener failed"); });
    button.onClick.AddListener([&] { order.push_back(3); });
    LogCapture log;
    ui.Tap({150, 125});
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("listener failed"));
    button.onClick.RemoveListener(second);

    // A listener may destroy the button it belongs to; the removed one is not called.
    button.onClick.AddListener([&] { ui.world.DestroyImmediate(&image.gameObject()); });
    log.Clear();
    ui.Tap({150, 125});
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_FALSE(log.Contains("listener failed"));
    // The button is gone, so a tap on the same spot adds nothing. `button` and `image` dangle from
    // here on and must not be used.
    ui.Tap({150, 125});
    EXPECT_EQ(order.size(), 4u);
}

}  // namespace
