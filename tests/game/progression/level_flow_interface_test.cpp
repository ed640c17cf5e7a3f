// The level flow behind the game's own interface: UIManager's screens and dialogs and the real
// gates, which swallow taps while closed, ignore them while the room loads and let the player
// open them early once it is ready.
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_gates.hpp"
#include "game/ui/ui_manager.hpp"
#include "level_flow_fixture.hpp"

namespace level_flow_test {
namespace {

using Game::Managers::UIManager;
using Game::UI::UIGates;
using Game::UI::Dialogs::UIDialog;
using Game::UI::Screens::UIScreen;

class InterfaceFlowTest : public LevelFlowTest {
protected:
    InterfaceFlowTest() {
        world.GetSystem<Game::Managers::LevelFlowUI>().Install(nullptr);  // the game's interface
        engine::GameObject& canvasObject = engine::CreateUIObject(world, "Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        interface = &world.CreateObject("UIManager").AddComponent<UIManager>();
        for (UIScreen::Type type : {UIScreen::Type::Menu, UIScreen::Type::Game}) {
            engine::GameObject& go = engine::CreateUIObject(world, "Screen", canvas->rectTransform());
            // The type is assigned while construction is held open, so the component already has
            // it when EndConstruction finishes the object.
            world.BeginConstruction();
            go.AddComponent<UIScreen>().type = type;
            world.EndConstruction(&go);
        }
        for (UIDialog::Type type : {UIDialog::Type::LastLevel, UIDialog::Type::Rate}) {
            engine::GameObject& go = engine::CreateUIObject(world, "Dialog", canvas->rectTransform());
            world.BeginConstruction();
            go.AddComponent<UIDialog>().type = type;
            world.EndConstruction(&go);
        }

        // The gates as their template builds them: full-screen, open, a tap bound to Continue.
        engine::GameObject& area = Box("Gates", nullptr, 1080, 1920);
        engine::GameObject& top = Box("GateTop", &area, 1080, 960);
        engine::GameObject& bottom = Box("GateBottom", &area, 1080, 960);
        // Both halves start inactive, to match the open state the gates start in.
        top.SetActive(false);
        bottom.SetActive(false);
        world.BeginConstruction();
        gates = &area.AddComponent<UIGates>();
        gates->gateTop = engine::RectTransformOf(top);
        gates->gateBottom = engine::RectTransformOf(bottom);
        // The component's enabled flag is what GatesClosed() reads, so disabled here means open.
        gates->SetEnabled(false);
        area.AddComponent<engine::Button>().onClick.AddListener([this] { gates->Continue(); });
        world.EndConstruction(&area);
    }

    void SetUp() override {
        LevelFlowTest::SetUp();
        // ScreenType() dereferences the current screen without a check, so one has to be shown
        // before a test asks for it.
        interface->SwitchScreen(UIScreen::Type::Menu);
        Frame();  // dialogs register at their first frame
    }

    // A null parent puts the box directly under the canvas. Both anchors sit on the same corner,
    // so the size delta is the full size: two 1080 x 960 halves add up to the 1080 x 1920 area.
    engine::GameObject& Box(const std::string& name, engine::GameObject* parent, float width, float height) {
        engine::GameObject& go =
            engine::CreateUIObject(world, name, parent ? &parent->transform() : canvas->rectTransform());
        engine::RectTransform& rect = *engine::RectTransformOf(go);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({width, height});
        return go;
    }
    UIScreen::Type ScreenType() const { return interface->GetCurrentScreen()->type; }
    // With no dialog showing the pointer is null, and the answer is false for every type.
    bool DialogIs(UIDialog::Type type) const {
        const UIDialog* dialog = interface->GetCurrentDialog();
        return dialog && dialog->type == type;
    }
    bool GatesClosed() const { return gates->enabled(); }

    engine::Canvas* canvas = nullptr;
    UIManager* interface = nullptr;
    UIGates* gates = nullptr;
};

TEST_F(InterfaceFlowTest, AVisitBehindTheGates) {
    MakeProgress(5, 1);
    ASSERT_EQ(ScreenType(), UIScreen::Type::Menu);
    manager->ContinuePlaying();
    EXPECT_TRUE(GatesClosed());
    EXPECT_TRUE(gates->locked());
    FinishLoading();
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(ScreenType(), UIScreen::Type::Game);
    EXPECT_FALSE(gates->locked()) << "the room is ready";
    EXPECT_TRUE(GatesClosed());
    RunFor(1.0f);
    EXPECT_FALSE(GatesClosed()) << "one second later they open by themselves";
    // Gives the gates their full moving time, so that the taps below meet the room and not gates
    // still on their way.
    RunFor(UIGates::MOVE_TIME);

    SolveRoom();
    TapCorridor();
    EXPECT_TRUE(GatesClosed());
    TapCorridor();  // swallowed by the closing gates
    RunFor(0.1f);
    EXPECT_TRUE(gates->locked()) << "a tap does not open them while the next room loads";
    FinishLoading();
    ASSERT_EQ(Room()->GetLevelData().id, 2);
    Tap({0, 0, 0});  // a tap on the closed gates, now unlocked, opens them early
    EXPECT_FALSE(GatesClosed());
    // A single level_002_started shows that the extra corridor tap did not start a second load.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"level_001_started", "level_001_completed", "level_002_started"}));
}

TEST_F(InterfaceFlowTest, TheRatingAndLastLevelDialogsComeThroughUIManager) {
    MakeProgress(3, 3);
    // The default rating level is 10, so it is lowered to 3 to make the offer due in this
    // three-level list.
    manager->GetPreferencesData().rateLevel = 3;
    EnterLevel(3);
    EXPECT_TRUE(DialogIs(UIDialog::Type::Rate));
    interface->HideDialog(nullptr, true);  // "Later", say

    SolveRoom();
    TapCorridor();
    EXPECT_TRUE(DialogIs(UIDialog::Type::LastLevel));
    EXPECT_FALSE(GatesClosed()) << "nothing loads after the last level";
    EXPECT_EQ(ScreenType(), UIScreen::Type::Game);

    // Leaving to the menu from there: the room goes, the menu comes back.
    Game::LeaveLevelEvent leave;
    Game::Managers::EventsManager::Instance()->TriggerEvent(leave);
    EXPECT_EQ(ScreenType(), UIScreen::Type::Menu);
    // The menu is back as soon as the event returns, but the room is counted only after a frame
    // has passed.
    Frame();
    EXPECT_EQ(RoomsInWorld(), 0);
}

}  // namespace
}  // namespace level_flow_test
