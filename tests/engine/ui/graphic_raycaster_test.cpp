// Which interface element the pointer is over, and that the interface takes presses before the
// colliders behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../input/pointer_recorders.hpp"
#include "engine/input/event_system.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_test_support.hpp"

using namespace engine;

namespace {

// A graphic that draws nothing and only catches the pointer (a curtain over the screen).
struct Curtain : Graphic {
    // An empty mesh has no triangles to hit, so a hit on a curtain has to come from its rectangle.
    void PopulateMesh(UIMesh& mesh, const UIMeshContext&) override { mesh.Clear(); }
};

// The fixture names what lies under a screen point. `Hits` gives the whole list from front to back
// and `Top` only its first entry, so the objects in a test need distinct names. Each test gets a
// fresh fixture and with it a fresh canvas world.
class GraphicRaycasterTest : public ::testing::Test {
protected:
    std::vector<std::string> Hits(Vec2 p) {
        std::vector<std::string> out;
        // Keeps the order the event system returns, which is what the tests compare; sorting here
        // would hide ordering mistakes.
        for (auto& r : ui.world.GetSystem<EventSystem>().RaycastAll(p)) out.push_back(r.gameObject->name());
        return out;
    }
    std::string Top(Vec2 p) {
        auto hits = Hits(p);
        // An empty string means that nothing was hit. No object in these tests has an empty name,
        // so the two cannot be confused.
        return hits.empty() ? "" : hits.front();
    }
    ui_test::CanvasWorld ui;
};

TEST_F(GraphicRaycasterTest, TopmostGraphicFirstInDrawingOrder) {
    Image& back = ui.BoxWith<Image>("back", 0, 0, 200, 200);
    ui.BoxWith<Image>("child", 0, 0, 100, 100, &back.transform());
    ui.BoxWith<Image>("front", 50, 50, 150, 150);
    // "child" comes before "back" because children are drawn over their parent, and "front" leads
    // as the later sibling.
    EXPECT_EQ(Hits({75, 75}), (std::vector<std::string>{"front", "child", "back"}));
    EXPECT_EQ(Hits({25, 25}), (std::vector<std::string>{"child", "back"}));
    EXPECT_EQ(Hits({190, 190}), (std::vector<std::string>{"back"}));
    EXPECT_EQ(Hits({250, 250}), std::vector<std::string>{});

    // "back" takes its child along, and the child is drawn after it, so the child ends up on top
    // rather than "back".
    back.transform().SetAsLastSibling();
    EXPECT_EQ(Top({75, 75}), "child");
}

TEST_F(GraphicRaycasterTest, WhatTakesNoHits) {
    ui.BoxWith<Image>("back", 0, 0, 200, 200);
    Image& front = ui.BoxWith<Image>("front", 0, 0, 200, 200);
    // Each case pairs a change with the step that reverses it, so all of them can share one front
    // image.
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"raycastTarget off", [&] { front.raycastTarget = false; }, [&] { front.raycastTarget = true; }},
        {"disabled graphic", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
        {"inactive object", [&] { front.gameObject().SetActive(false); }, [&] { front.gameObject().SetActive(true); }},
        {"a group that does not block raycasts",
         [&] { front.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
         [&] { ui.world.DestroyImmediate(front.GetComponent<CanvasGroup>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checks that the previous case was really undone; otherwise "back" on top could be a
        // leftover instead of the effect of this change.
        ASSERT_EQ(Top({100, 100}), "front");
        c.change();
        EXPECT_EQ(Top({100, 100}), "back");
        c.undo();
    }
    // Transparent graphics still catch the pointer, and so do graphics that draw nothing.
    front.SetColor({1, 1, 1, 0});
    EXPECT_EQ(Top({100, 100}), "front");
    // The curtain covers the whole 400 x 300 screen, so it takes the hit wherever the pointer is.
    Curtain& curtain = ui.BoxWith<Curtain>("curtain", 0, 0, 400, 300);
    EXPECT_EQ(Top({100, 100}), "curtain");
    curtain.SetEnabled(false);
    EXPECT_EQ(Top({100, 100}), "front");
    // A group blocks for everything below it, unless a lower group ignores its parents.
    GameObject& panel = CreateUIObject(ui.world, "panel", ui.root);
    // Stretching the panel over the canvas makes positions inside it equal to canvas positions.
    RectTransformOf(panel)->SetAnchors({0, 0}, {1, 1});
    RectTransformOf(panel)->SetSizeDelta({0, 0});
    panel.AddComponent<CanvasGroup>().blocksRaycasts = false;
    ui.BoxWith<Image>("inside", 0, 0, 200, 200, &panel.transform());
    Image& free = ui.BoxWith<Image>("free", 0, 0, 200, 200, &panel.transform());
    // Both images in the panel are drawn over "front" and cover the point, but the group above
    // them lets the pointer through.
    EXPECT_EQ(Top({100, 100}), "front");
    // The image's own group still blocks with its default setting, and by ignoring its parents it
    // is cut off from the panel's. Only "free" becomes hittable; "inside" stays transparent to the
    // pointer.
    free.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(Top({100, 100}), "free");
}

TEST_F(GraphicRaycasterTest, MasksHideWhatLiesOutsideThem) {
    Image& viewport = ui.BoxWith<Image>("viewport", 0, 0, 100, 100);
    viewport.gameObject().AddComponent<RectMask>();
    // The item is 300 wide in a viewport of 100, so (150, 25) is inside the item's rectangle and
    // outside the mask.
    ui.BoxWith<Image>("item", 0, 0, 300, 50, &viewport.transform());
    EXPECT_EQ(Top({50, 25}), "item");
    EXPECT_EQ(Top({150, 25}), "") << "past the viewport's edge the item is clipped away";
    // Disabling the mask is enough to make the overhanging part hittable again; the component need
    // not be removed.
    viewport.GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(Top({150, 25}), "item");
}

TEST_F(GraphicRaycasterTest, CanvasSortingOrderDecidesBetweenCanvases) {
    GameObject& popupObject = CreateUIObject(ui.world, "popup canvas");
    Canvas& popup = popupObject.AddComponent<Canvas>();
    ui.BoxWith<Image>("menu", 0, 0, 200, 200);
    ui.BoxWith<Image>("dialog", 0, 0, 200, 200, &popupObject.transform());
    EXPECT_EQ(Top({10, 10}), "dialog") << "equal orders: the canvas enabled later is on top";
    ui.canvas->SetSortingOrder(10);
    EXPECT_EQ(Top({10, 10}), "menu");
    // Looks at the raw hit: it carries the sorting order of its canvas, plus a raycast order
    // shared by interface hits.
    auto hit = ui.world.GetSystem<EventSystem>().Raycast({10, 10});
    EXPECT_EQ(hit.sortingOrder, 10);
    EXPECT_EQ(hit.raycastOrder, RAYCAST_ORDER_INTERFACE);
    popup.SetSortingOrder(11);
    EXPECT_EQ(Top({10, 10}), "dialog");
    // Nested canvases are part of their root: the order of the inner one does not count.
    GameObject& nested = CreateUIObject(ui.world, "nested canvas", ui.root);
    RectTransformOf(nested)->SetAnchors({0, 0}, {1, 1});
    RectTransformOf(nested)->SetSizeDelta({0, 0});
    nested.AddComponent<Canvas>().SetSortingOrder(100);
    ui.BoxWith<Image>("nested item", 0, 0, 200, 200, &nested.transform());
    // The popup at 11 beats the root canvas at 10. If the nested canvas's own 100 counted, "nested
    // item" would be on top here.
    EXPECT_EQ(Top({10, 10}), "dialog");
    // Raising the root to 12 lifts the nested canvas with it. Its item is drawn after "menu", so
    // it comes first.
    ui.canvas->SetSortingOrder(12);
    EXPECT_EQ(Top({10, 10}), "nested item");
}

TEST_F(GraphicRaycasterTest, TheInterfaceTakesThePressBeforeAColliderBehindIt) {
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 1.5f;  // 300 pixels tall: 100 pixels per unit
    // Both tappers write to this one list, which records the order of events across the two
    // objects.
    pointer_test::Events events;
    GameObject& door = ui.world.CreateObject("door");
    // At 100 pixels per unit, 4 x 3 units are 400 x 300 pixels. The door is therefore behind the
    // button too, and only priority keeps the first tap from it.
    door.AddComponent<BoxCollider2D>().size = {4, 3};  // the whole view
    door.AddComponent<pointer_test::Tapper>().out = &events;
    Image& button = ui.BoxWith<Image>("button", 0, 0, 100, 100);
    button.gameObject().AddComponent<pointer_test::Tapper>().out = &events;

    ui.Tap({50, 50});
    ui.Tap({300, 200});
    EXPECT_EQ(events, (pointer_test::Events{"button.Down", "button.Up", "button.Click", "door.Down", "door.Up",
                                             "door.Click"}));
    // The hit on an overlay element reports the world point under it, for drops into the room.
    auto hit = ui.world.GetSystem<EventSystem>().Raycast({50, 50});
    EXPECT_EQ(hit.gameObject.Get(), &button.gameObject());
    // The screen centre (200, 150) looks at the world origin, so pixel 50 gives (50 - 200) / 100 =
    // -1.5 across and (50 - 150) / 100 = -1 up.
    EXPECT_NEAR(hit.worldPosition.x, -1.5f, 1e-4);
    EXPECT_NEAR(hit.worldPosition.y, -1.0f, 1e-4);

    // An element that takes no hits lets the press through to the room.
    events.clear();
    button.raycastTarget = false;
    ui.Tap({50, 50});
    EXPECT_EQ(events, (pointer_test::Events{"door.Down", "door.Up", "door.Click"}));
}

TEST_F(GraphicRaycasterTest, WorldSpaceCanvasesAreHitThroughTheMainCamera) {
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 1.5f;
    GameObject& wc = CreateUIObject(ui.world, "world canvas");
    Canvas& canvas = wc.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    // One unit is 100 pixels here, which moves the canvas centre from pixel (200, 150) to (300,
    // 150).
    canvas.rectTransform()->SetLocalPosition({1, 0, 0});  // one unit right of the centre
    canvas.rectTransform()->SetSizeDelta({50, 50});
    // 50 canvas units * 0.01 = 0.5 world units = 50 pixels, so the sign covers about x 275..325
    // and y 125..175, well clear of the screen centre.
    canvas.rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
    Image& sign = ui.world.CreateObject("sign", canvas.rectTransform(), std::make_unique<RectTransform>())
                      .AddComponent<Image>();
    sign.rectTransform()->SetSizeDelta({50, 50});
    EXPECT_EQ(Top({300, 150}), "sign");  // screen centre is (200, 150)
    EXPECT_EQ(Top({200, 150}), "");
    ui.BoxWith<Image>("overlay", 250, 100, 350, 200);
    // The overlay surrounds the sign on screen. Both are hit, with the overlay first.
    EXPECT_EQ(Hits({300, 150}), (std::vector<std::string>{"overlay", "sign"}));
}

}  // namespace
