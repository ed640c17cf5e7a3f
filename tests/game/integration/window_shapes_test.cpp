// Every window shape from 0.45 to 2.4 (width / height) shows the whole portrait stage: the menu, a
// dialog, room 3 with its lever clear of the bars, and the pause dialog, each driven by real taps,
// checked for what must be on the screen and drawn into a picture per shape for a look by eye.
// Past the stage the window is covered: by the menu's background, the overlay, or the camera's
// styled backdrop behind every room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/ui/ui_gates.hpp"

namespace {

using namespace scene_test;

// The gtest parameter of the suite. `name` goes into failure messages, picture file names and the
// test's own name, so no two entries of SHAPES may share one.
struct Shape {
    const char* name;
    // In pixels. `name` is typed by hand, not computed: 450 / 1000 gives 0.45, and 1280 / 720 =
    // 1.777... is written as 1.78.
    int width, height;
};

// 0.45 and 2.4 are the ends of the supported range; 0.56 is the design, 1.78 a 16:9 monitor.
constexpr Shape SHAPES[] = {{"0.45", 450, 1000}, {"0.56", 540, 960},  {"0.75", 600, 800},
                            {"1.00", 720, 720},  {"1.78", 1280, 720}, {"2.40", 1440, 600}};

// A screen rectangle in pixels (origin bottom left).
struct Box {
    // ScreenBox and WorldBox sort their corners, so left <= right and bottom <= top. An all-zero
    // Box is what they return when the component is missing.
    float left, bottom, right, top;
};

// One test per shape and view, so that each stays well inside the time limit under the sanitizers.
class WindowShapesTest : public BootedScene, public ::testing::WithParamInterface<Shape> {
protected:
    // The progress must be written before the base SetUp boots the scene, since the menu's
    // Continue button depends on it.
    void SetUp() override {
        // Rooms 1 and 2 played: Continue opens room 3.
        engine::PreferenceStore store;
        store.Open(folder.path());
        store.SetInt("Level001.State", 2);
        store.SetInt("Level002.State", 2);
        // RoomThreeAndThePauseDialogAreWhole relies on this state differing from that of the two
        // rooms before it: it taps Continue and then waits for Level003(Clone).
        store.SetInt("Level003.State", 1);
        store.SetInt("Game.ShowTutorial", 0);
        // This store is a local object, separate from the one the world uses, so the values reach
        // the game only through what is written into the folder.
        store.Flush();
        BootedScene::SetUp();
    }
    // The targets the pictures were drawn on are locals of Draw and already gone, so the renderer
    // is left without a device before the world goes away.
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    void Resize(const Shape& shape) {
        // The scene is already booted at this point, so the tests exercise a live resize. Boxes
        // measured before the frames below have run would still describe the old layout.
        world->GetSystem<engine::Screen>().SetSize(shape.width, shape.height);
        Frames(3);  // the camera and the canvas fit themselves after a frame
    }

    // Draws the next frame at the shape's size and saves it for a look.
    void Draw(const Shape& shape, const std::string& what) {
        std::string error;
        auto target = engine::SdlOffscreenTarget::Create(shape.width, shape.height, error);
        // A fatal failure here leaves only Draw; the calling test goes on without the picture.
        ASSERT_TRUE(target) << error;
        // Only the existence of the picture is checked, not its content. The menu at the first
        // shape is saved as shape_0.45_menu.png.
        EXPECT_TRUE(Picture(*target, std::string("shape_") + shape.name + "_" + what + ".png"));
    }

    // The whole window is covered by the camera's backdrop (past any room's art).
    void ExpectBackdropCovers(const Shape& shape) {
        // Unlike ExpectCovers, this compares in world units, because the backdrop is a sprite
        // under the camera and not an interface rectangle.
        engine::GameObject* backdrop = engine::FindObjectByPath(*world, "Main Camera/Backdrop");
        ASSERT_NE(backdrop, nullptr);
        ASSERT_TRUE(backdrop->activeInHierarchy());
        auto* sprite = backdrop->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        const engine::Rect local = sprite->localBounds();
        const engine::Vec3 scale = backdrop->transform().lossyScale();
        const engine::Vec3 at = backdrop->transform().position();
        // Each edge is the position plus the scaled local edge: a local left of -1 at scale 10 and
        // position 0 gives -10. Rotation is not taken into account, and the scale has to be
        // positive for left to stay below right.
        const Box box = {at.x + local.x * scale.x, at.y + local.y * scale.y, at.x + local.Max().x * scale.x,
                         at.y + local.Max().y * scale.y};
        const engine::Camera* camera = engine::Camera::Main(*world);
        // orthographicSize is half the height of the view, so at aspect 2.4 half the width is 2.4
        // times that. The limits are taken around the world origin, so the check presumes a camera
        // centred there.
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        EXPECT_LE(box.left, -halfW) << shape.name;
        EXPECT_GE(box.right, halfW) << shape.name;
        EXPECT_LE(box.bottom, -halfH) << shape.name;
        EXPECT_GE(box.top, halfH) << shape.name;
    }
    // An interface picture covers the whole window.
    void ExpectCovers(const std::string& path, const Shape& shape) {
        const Box box = ScreenBox(path);
        // Half a pixel of rounding is allowed at each edge: in a 450 pixel wide window the right
        // edge has to reach at least 449.5.
        EXPECT_LE(box.left, 0.5f) << path << " at " << shape.name;
        EXPECT_LE(box.bottom, 0.5f) << path << " at " << shape.name;
        EXPECT_GE(box.right, shape.width - 0.5f) << path << " at " << shape.name;
        EXPECT_GE(box.top, shape.height - 0.5f) << path << " at " << shape.name;
    }

    // The screen rectangle of an interface object.
    Box ScreenBox(const std::string& path) {
        engine::GameObject& go = Gui(path);
        auto* rt = go.GetComponent<engine::RectTransform>();
        EXPECT_NE(rt, nullptr) << path;
        // ASSERT macros work only in functions returning void, so a missing component is recorded
        // with EXPECT and an empty box returned.
        if (!rt) return {};
        const engine::Rect r = rt->rect();
        engine::Vec2 a, b;
        EXPECT_TRUE(engine::LocalPointToScreenPoint(*rt, r.Min(), a)) << path;
        EXPECT_TRUE(engine::LocalPointToScreenPoint(*rt, r.Max(), b)) << path;
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // The screen rectangle of a world object's 2D collider.
    Box WorldBox(engine::GameObject& go) {
        auto* collider = go.GetComponent<engine::Collider2D>();
        EXPECT_NE(collider, nullptr) << go.name();
        if (!collider) return {};
        // The collider's bounds are measured, not the sprite's, so it is the touchable area that
        // has to stay clear of the bars.
        const engine::Rect r = collider->bounds();
        engine::Vec2 a, b;
        EXPECT_TRUE(engine::WorldToScreen2D(*world, r.Min(), a));
        EXPECT_TRUE(engine::WorldToScreen2D(*world, r.Max(), b));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    void ExpectOnScreen(const Box& box, const Shape& shape, const std::string& what) {
        constexpr float SLACK = 1.0f;  // rounding of the last pixel
        EXPECT_GE(box.left, -SLACK) << what << " cut on the left at " << shape.name;
        EXPECT_GE(box.bottom, -SLACK) << what << " cut at the bottom at " << shape.name;
        EXPECT_LE(box.right, shape.width + SLACK) << what << " cut on the right at " << shape.name;
        EXPECT_LE(box.top, shape.height + SLACK) << what << " cut at the top at " << shape.name;
        // An all-zero box would pass the four edge checks above; this one catches it, along with
        // an object squeezed to no width.
        EXPECT_GT(box.right - box.left, 0) << what;
    }
    void ExpectOnScreen(const std::string& path, const Shape& shape) { ExpectOnScreen(ScreenBox(path), shape, path); }

    void WaitForDialog(UIDialog::Type type) {
        // Stops as soon as the wanted dialog is current and gives up after 120 frames. The asserts
        // below then tell apart no dialog at all and a dialog of another type.
        for (int i = 0; i < 120 && !(ui().GetCurrentDialog() && ui().GetCurrentDialog()->type == type); ++i) Frames(1);
        ASSERT_NE(ui().GetCurrentDialog(), nullptr);
        ASSERT_EQ(ui().GetCurrentDialog()->type, type);
        Seconds(0.5f);  // slid in
    }
};

TEST_P(WindowShapesTest, TheMenuAndTheHelpDialogAreWhole) {
    {
        const Shape& shape = GetParam();
        Resize(shape);
        for (const char* path : {"Screens/MenuScreen/Logo", "Screens/MenuScreen/HelpButton", "Screens/MenuScreen/ContinueButton",
                                 "Screens/MenuScreen/LevelsButton", "Screens/MenuScreen/HiddenObjectsButton",
                                 "Screens/MenuScreen/Links/LanguageButton", "Screens/MenuScreen/Links/QuitButton",
                                 "Screens/MenuScreen/Version"})
            ExpectOnScreen(path, shape);
        // The background must reach past every edge, the opposite of the pieces above, which must
        // lie inside the window.
        ExpectCovers("Screens/MenuScreen/Background", shape);
        Draw(shape, "menu");

        Tap("Screens/MenuScreen/HelpButton");
        WaitForDialog(UIDialog::Type::Help);
        // A fatal failure in WaitForDialog ends only that helper. Without this return the test
        // would go on to measure and tap a dialog that is not open.
        if (HasFatalFailure()) return;
        for (const char* path : {"Dialogs/HelpDialog/Ribbon", "Dialogs/HelpDialog/CloseButton", "Dialogs/HelpDialog/ContinueButton",
                                 "Dialogs/HelpDialog/MailButton", "Dialogs/HelpDialog/Panel"})
            ExpectOnScreen(path, shape);
        ExpectCovers("Hover", shape);
        Draw(shape, "help");
        Tap("Dialogs/HelpDialog/CloseButton");
        // Gives the dialog time to close before the current dialog is expected to be null.
        Seconds(0.6f);
        EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "the close button closes the help";
    }
}

TEST_P(WindowShapesTest, TheClosedGatesCoverTheWindow) {
    const char* pieces[] = {"Gates/GateTop", "Gates/GateTop/WingLeft", "Gates/GateTop/WingRight", "Gates/GateTop/WingOuter",
                            "Gates/GateBottom", "Gates/GateBottom/WingLeft", "Gates/GateBottom/WingRight",
                            "Gates/GateBottom/WingOuter"};
    {
        const Shape& shape = GetParam();
        Resize(shape);
        ui().GetGates()->Close();
        Seconds(1.0f);
        std::vector<Box> boxes;
        // Measured only after the second of closing, since the pieces move until then.
        for (const char* piece : pieces) boxes.push_back(ScreenBox(piece));
        // Corners, edge middles and the middle of the window, and where the halves meet.
        const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        // A grid of 5 x 6 points stands for the window. In the 1440 x 600 shape the row at 0.58
        // lies at y = 348.
        for (float fx : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            for (float fy : {0.0f, 0.25f, 0.5f, 0.58f, 0.75f, 1.0f}) {
                const engine::Vec2 p{fx * w, fy * h};
                // One piece over a point is enough, and pieces may overlap. Rectangles are
                // compared, not drawn pixels, so a transparent part of a piece would still count
                // as cover.
                const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
                    return p.x >= b.left - 1 && p.x <= b.right + 1 && p.y >= b.bottom - 1 && p.y <= b.top + 1;
                });
                EXPECT_TRUE(covered) << "(" << p.x << ", " << p.y << ") shows through the closed gates at " << shape.name;
            }
        Draw(shape, "gates");
        ui().GetGates()->Open();
        Seconds(1.0f);
    }
}

TEST_P(WindowShapesTest, RoomThreeAndThePauseDialogAreWhole) {
    Tap("Screens/MenuScreen/ContinueButton");
    engine::GameObject* room = nullptr;
    // Loading spans several frames, so the room is looked for after each one, up to 600.
    for (int i = 0; i < 600 && !room; ++i) {
        Frames(1);
        room = engine::FindObjectByPath(*world, "Level003(Clone)");
    }
    ASSERT_NE(room, nullptr) << "room 3 did not load";
    Seconds(3.0f);  // the gates open
    engine::GameObject* lever = engine::FindObjectByPath(*world, "Level003(Clone)/LeverItem");
    engine::GameObject* holder = engine::FindObjectByPath(*world, "Level003(Clone)/Holder");
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(holder, nullptr);

    {
        const Shape& shape = GetParam();
        // The room is already loaded and its gates open, so it is the running room that has to fit
        // itself to the new shape. The bars and the items are measured after this for the same
        // reason.
        Resize(shape);
        const Box bar = ScreenBox("Screens/GameScreen/InventoryBar");
        const Box top = ScreenBox("Screens/GameScreen/TopBar");
        for (engine::GameObject* thing : {lever, holder}) {
            const Box box = WorldBox(*thing);
            ExpectOnScreen(box, shape, thing->name());
            // Screen points count from the bottom, so the item's lower edge must be at or above
            // the bar's upper edge; touching is allowed.
            EXPECT_GE(box.bottom, bar.top) << thing->name() << " under the inventory bar at " << shape.name;
            EXPECT_LE(box.top, top.bottom) << thing->name() << " under the top bar at " << shape.name;
        }
        for (const char* path : {"Screens/GameScreen/InventoryBar/Cells/Cell1", "Screens/GameScreen/InventoryBar/Cells/Cell6",
                                 "Screens/GameScreen/TopBar/PauseButton", "Screens/GameScreen/TopBar/HintButton",
                                 "Screens/GameScreen/TopBar/LevelPlate"})
            ExpectOnScreen(path, shape);
        ExpectBackdropCovers(shape);
        Draw(shape, "room3");

        Tap("Screens/GameScreen/TopBar/PauseButton");
        WaitForDialog(UIDialog::Type::Pause);
        if (HasFatalFailure()) return;
        for (const char* path : {"Dialogs/PauseDialog/Ribbon", "Dialogs/PauseDialog/CloseButton", "Dialogs/PauseDialog/MenuButton",
                                 "Dialogs/PauseDialog/ContinueButton", "Dialogs/PauseDialog/Panel"})
            ExpectOnScreen(path, shape);
        Draw(shape, "pause");
        Tap("Dialogs/PauseDialog/CloseButton");
        Seconds(0.6f);
        EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest, ::testing::ValuesIn(SHAPES), [](const ::testing::TestParamInfo<Shape>& info) {
    std::string name = std::string("aspect_") + info.param.name;
    // gtest allows only letters, digits and underscores in a test name, so "aspect_0.45" becomes
    // "aspect_0_45".
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
});

}  // namespace
