// Scroll views: dragging, gliding to rest inside the bounds, the movement types, and scrolling from code.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/linear_layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_support.hpp"

using namespace engine;
using Movement = ScrollRect::MovementType;

namespace {

// A 200 x 100 view at the canvas origin over a vertical list of eight 50-unit items (400 tall),
// scrolled to its top: the content's anchored y runs from 0 (top) to 300 (bottom end in view).
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        view.gameObject().AddComponent<RectMask>();
        scroll.vertical = true;
        scroll.horizontal = false;
        content = &ui.Box("content", 0, 0, 200, 400, &view.transform());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 400});
        content->SetAnchoredPosition({0, 0});
        content->gameObject().AddComponent<VerticalLayoutGroup>().childControlWidth = true;
        for (int i = 0; i < 8; ++i) items.push_back(&ui.BoxWith<Image>("item" + std::to_string(i), 0, 0, 10, 50, content));
        scroll.SetContent(content);
        RebuildLayout(*content);
    }
    float y() const { return content->anchoredPosition().y; }
    // Drags from `from` by `dy` pixels in `frames` steps, one frame each, and lets go.
    void Fling(Vec2 from, float dy, int frames) {
        ui.input().InjectPointerDown(from);
        ui.Step();
        for (int i = 1; i <= frames; ++i) {
            ui.input().InjectPointerMove(from + Vec2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
            ui.Step();
        }
        ui.input().InjectPointerUp(from + Vec2{0, dy});
        ui.Step();
    }

    ui_test::CanvasWorld ui;
    Image& view = ui.BoxWith<Image>("scroll view", 0, 0, 200, 100);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform* content = nullptr;
    std::vector<Image*> items;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    ui.input().InjectPointerDown({100, 50});
    ui.input().InjectPointerMove({100, 65});  // past the drag threshold: the drag starts here
    ui.input().InjectPointerMove({100, 125});
    ui.Step();
    EXPECT_TRUE(scroll.isDragging());
    EXPECT_FLOAT_EQ(y(), 60);
    ui.input().InjectPointerMove({130, 105});  // sideways moves do nothing to a vertical view
    ui.Step();
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    ui.input().InjectPointerUp({130, 105});
    ui.Step();
    EXPECT_FALSE(scroll.isDragging());
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndComesToRestWithinTheBounds) {
    struct Case {
        Movement movement;
        bool overshoots;  // whether it may pass the end on the way
    };
    for (Case c : {Case{Movement::Elastic, true}, Case{Movement::Clamped, false}}) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        scroll.movementType = c.movement;
        scroll.SetVerticalNormalizedPosition(1);
        Fling({100, 20}, 200, 5);  // fast: 40 pixels a frame
        float released = y();
        EXPECT_GT(scroll.velocity().y, 500);
        float highest = released;
        int frames = 0;
        while ((scroll.velocity().y != 0 || scroll.CalculateOffset({}) != Vec2{}) && frames < 600) {
            ui.Step();
            highest = std::max(highest, y());
            ++frames;
        }
        EXPECT_LT(frames, 600) << "it comes to rest";
        EXPECT_GT(highest, released + 50) << "inertia carried it on";
        if (c.overshoots) {
            EXPECT_GT(highest, 300.5f) << "an elastic view passes the end and springs back";
        } else {
            EXPECT_LE(highest, 300.0f + 1e-3f);
        }
        EXPECT_NEAR(y(), 300, 0.5f) << "at rest at the bottom end";
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 0.002f);
    }
}

TEST_F(ScrollRectTest, ASlowFlingStopsInsideTheList) {
    scroll.decelerationRate = 0.01f;
    Fling({100, 20}, 60, 6);
    int frames = 0;
    while (scroll.velocity().y != 0 && frames++ < 600) ui.Step();
    EXPECT_GT(y(), 60);
    EXPECT_LT(y(), 300);
    float n = scroll.verticalNormalizedPosition();
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1);
    scroll.inertia = false;
    Fling({100, 20}, 30, 3);
    float after = y();
    ui.Step(30);
    EXPECT_FLOAT_EQ(y(), after) << "without inertia the content stops with the finger";
}

TEST_F(ScrollRectTest, DraggingPastTheEnd) {
    struct Case {
        Movement movement;
        float expected;  // where dragging 100 down from the top leaves the content
    };
    // Elastic: the rubber band gives 100 * (1 - 1 / (0.55 + 1)) = 35.5 of the 100 overshoot.
    const float rubber = (1 - 1 / (100 * 0.55f / 100 + 1)) * 100;
    for (Case c : {Case{Movement::Elastic, -rubber}, Case{Movement::Clamped, 0}, Case{Movement::Unrestricted, -100}}) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        scroll.movementType = c.movement;
        scroll.SetVerticalNormalizedPosition(1);
        ui.input().InjectPointerDown({100, 80});
        ui.input().InjectPointerMove({100, 69});
        ui.input().InjectPointerMove({100, -31});
        ui.Step();
        EXPECT_NEAR(y(), c.expected, 0.01f);
        ui.input().InjectPointerUp({100, -31});
        ui.Step(120);
        if (c.movement != Movement::Unrestricted) {
            EXPECT_NEAR(y(), 0, 0.5f) << "back at the top";
        }
    }
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndSetsWhereTheViewIs) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "at the top";
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 300);
    scroll.SetNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(y(), 225);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.25f);
    content->SetAnchoredPosition({0, 150});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);

    // Scrolling to an item moves the least that shows all of it.
    scroll.SetVerticalNormalizedPosition(1);
    scroll.ScrollToShow(*items[5]->rectTransform());  // items 5 spans 250..300 below the top
    EXPECT_FLOAT_EQ(y(), 200);
    scroll.ScrollToShow(*items[1]->rectTransform());
    EXPECT_FLOAT_EQ(y(), 50);
    scroll.ScrollToShow(*items[2]->rectTransform());  // already in view
    EXPECT_FLOAT_EQ(y(), 50);

    // Items added to the list count as soon as code asks to scroll.
    ui.BoxWith<Image>("late item", 0, 0, 10, 50, content);
    content->SetSizeDelta({0, 450});
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 350);
}

TEST_F(ScrollRectTest, ADragThatScrollsDoesNotClickTheButtonItStartedOn) {
    auto& button = items[0]->gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Fling({100, 80}, -40, 4);
    EXPECT_EQ(clicks, 0);
    ui.Step(120);
    ui.Tap({100, 80});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
