// The gates: closing and opening on time with their callbacks, the lock, the tips, the banner, and
// the pointer they swallow while closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer_recorders.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/ui_gates.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

using Game::UI::UIGates;

class GatesTest : public UITest {
protected:
    GatesTest() {
        engine::RectTransform& area = ui.Box("Gates", 0, 0, WIDTH, HEIGHT);
        engine::GameObject& go = area.gameObject();
        top = &ui.Box("GateTop", 0, HEIGHT / 2.0f, WIDTH, HEIGHT, &area);
        bottom = &ui.Box("GateBottom", 0, 0, WIDTH, HEIGHT / 2.0f, &area);
        label = &ui.Box("ContinueLabel", 0, 0, 10, 10, &area).gameObject();
        pointer = &ui.Box("ContinuePointer", 0, 0, 10, 10, &area).gameObject();
        hintLabel = &ui.BoxWith<engine::Text>("Hint", 0, 0, WIDTH, 100, &area);
        top->SetAnchoredPosition(UIGates::OPEN_POSITION);
        bottom->SetAnchoredPosition(UIGates::OPEN_POSITION);
        top->gameObject().SetActive(false);
        bottom->gameObject().SetActive(false);

        world.BeginConstruction();
        gates = &go.AddComponent<UIGates>();
        gates->gateTop = top;
        gates->gateBottom = bottom;
        gates->continueLabel = label;
        gates->continuePointer = pointer;
        gates->hintLabel = hintLabel;
        gates->hints = {"Hint00", "Hint01", "Hint02", "Hint03", "Hint04", "Hint05"};
        gates->SetEnabled(false);  // open at start: nothing blocked
        // The template binds the tap on the closed gates to Continue.
        go.AddComponent<engine::Button>().onClick.AddListener([this] { gates->Continue(); });
        world.EndConstruction(&go);
        Frames(1);  // the sound manager's first frame
    }

    std::string Tip(const char* key) const {
        return Game::StringFormat::Format("{0}: {1}", language->GetValue("Hint"), language->GetValue(key));
    }
    bool Closed() const {
        return top->anchoredPosition() == UIGates::TOP_CLOSED_POSITION &&
               bottom->anchoredPosition() == UIGates::BOTTOM_CLOSED_POSITION;
    }

    UIGates* gates = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::GameObject* label = nullptr;
    engine::GameObject* pointer = nullptr;
    engine::Text* hintLabel = nullptr;
    bool BannerShown() const { return banner->IsShowing(); }
};

TEST_F(GatesTest, ALevelLoadClosesLocksUnlocksAndOpens) {
    EXPECT_EQ(manager->GetGates(), gates);

    int closed = 0;
    gates->Close([&] { ++closed; });
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(Playing("UISliding"));
    EXPECT_TRUE(gates->enabled());
    EXPECT_TRUE(gates->locked());
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_TRUE(top->gameObject().activeSelf());
    EXPECT_TRUE(bottom->gameObject().activeSelf());
    Frames(40);  // 0.67 s: still moving
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Closed());
    Frames(9);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Closed());

    // Tapping while the level still loads does nothing.
    ui.Tap({540, 960});
    Frames(60);
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(BannerShown());  // hidden for the whole time the gates are closed

    int opened = 0, afterOpening = 0;
    gates->Unlock([&] { ++afterOpening; });
    EXPECT_FALSE(gates->locked());
    EXPECT_TRUE(Playing("UINotification"));
    EXPECT_TRUE(Closed());  // unlocking does not open

    gates->Open([&] { ++opened; });
    EXPECT_FALSE(gates->enabled());
    Frames(20);
    EXPECT_FALSE(BannerShown());
    // The player taps during the opening (the gates no longer take it) and the flow opens again.
    gates->Open();
    Frames(40);
    EXPECT_EQ(opened, 0);  // the interrupted opening never completes
    Frames(9);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(afterOpening, 1);
    EXPECT_EQ(top->anchoredPosition(), UIGates::OPEN_POSITION);
    EXPECT_FALSE(top->gameObject().activeSelf());
    EXPECT_FALSE(bottom->gameObject().activeSelf());
    EXPECT_TRUE(BannerShown());

    // Opening open gates completes again after 0.8 s and shows the banner again; the kept action
    // ran once in all.
    ads->HideBanner();
    gates->Open([&] { ++opened; });
    Frames(45);
    EXPECT_FALSE(BannerShown());
    Frames(4);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(afterOpening, 1);
    EXPECT_TRUE(BannerShown());
}

TEST_F(GatesTest, AHiddenObjectLoadLeavesTheOpeningToTheTap) {
    gates->Close();
    Frames(49);
    EXPECT_FALSE(label->activeSelf()) << "no prompt while the location still loads";
    EXPECT_FALSE(pointer->activeSelf());
    int released = 0;
    gates->Unlock([&] { ++released; });
    // Waiting for the player's tap: the prompt says so, however long the player waits.
    Frames(600);
    EXPECT_TRUE(label->activeInHierarchy());
    EXPECT_TRUE(pointer->activeInHierarchy());
    ui.Tap({540, 960});  // Continue: unlocked now
    EXPECT_FALSE(gates->enabled());
    EXPECT_FALSE(label->activeSelf()) << "the prompt leaves with the tap";
    EXPECT_FALSE(pointer->activeSelf());
    Frames(49);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(bottom->gameObject().activeSelf());
}

TEST_F(GatesTest, ASecondCloseBeforeArrivalDropsTheFirstCallback) {
    int first = 0, second = 0;
    gates->Close([&] { ++first; });
    Frames(20);
    gates->Close([&] { ++second; });
    Frames(49);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Closed());
}

TEST_F(GatesTest, TipsAdvanceOnEveryClosingAndWrapBothWays) {
    const char* keys[] = {"Hint00", "Hint01", "Hint02", "Hint03", "Hint04", "Hint05"};
    // Successive closings show k1, k2, ..., k5, k0.
    for (int closing = 1; closing <= 6; ++closing) {
        gates->Close();
        EXPECT_EQ(hintLabel->text(), Tip(keys[closing % 6])) << "closing " << closing;
    }
    EXPECT_EQ(gates->currentHintID(), 0);
    gates->PrevHint();
    EXPECT_EQ(hintLabel->text(), Tip("Hint05"));
    gates->NextHint();
    EXPECT_EQ(hintLabel->text(), Tip("Hint00"));
    gates->NextHint();
    EXPECT_EQ(hintLabel->text(), Tip("Hint01"));

    // Without tips the line is left empty, and nothing reads past the list.
    gates->hints.clear();
    gates->NextHint();
    gates->PrevHint();
    EXPECT_EQ(hintLabel->text(), "");
}

TEST_F(GatesTest, ClosedGatesSwallowATapOnTheRoomBehindThem) {
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = HEIGHT / 200.0f;  // 100 pixels per unit
    pointer_test::Events taps;
    engine::GameObject& door = world.CreateObject("door");
    door.AddComponent<engine::BoxCollider2D>().size = {WIDTH / 100.0f, HEIGHT / 100.0f};
    door.AddComponent<pointer_test::Tapper>().out = &taps;

    ui.Tap({540, 1500});
    EXPECT_EQ(taps, (pointer_test::Events{"door.Down", "door.Up", "door.Click"}));

    taps.clear();
    gates->Close();
    ui.Tap({540, 1500});  // while closing
    Frames(60);
    ui.Tap({540, 1500});  // closed
    EXPECT_TRUE(taps.empty());

    gates->Unlock();
    gates->Open();
    ui.Tap({540, 1500});  // input passes as soon as the opening starts
    EXPECT_EQ(taps, (pointer_test::Events{"door.Down", "door.Up", "door.Click"}));
}

}  // namespace
}  // namespace ui_manager_test
