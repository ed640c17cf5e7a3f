// The tutorial overlay on the booted scene, driven as a player drives it: steps asked for by name,
// their continue buttons, the pause dialog's switch, and a step that lets taps through to the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../integration/booted_scene_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/render/camera.hpp"
#include "ingame_scene_fixture.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/tutorial/ui_tutorial_controller.hpp"
#include "game/ui/tutorial/ui_tutorial_hover.hpp"

namespace {

using namespace scene_test;
using Game::UI::Tutorial::UITutorialController;
using Game::UI::Tutorial::UITutorialHover;

// Every step picture a room has generated (templates/ui/tutorial/), by the name its root carries.
std::vector<std::string> AllSteps() {
    // A file without the exact text "name": " (one space after the colon) adds nothing to the
    // list. The first match in the file is taken as the name, so the root's name must come before
    // those of its children.
    std::vector<std::string> names;
    const auto folder = engine::AssetManager::DefaultRoot() / "templates/ui/tutorial";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto key = text.find("\"name\": \"");
        // The searched text is 9 characters long, so the name starts at key + 9 and runs to the
        // next quote. With key at 4 and the name Level003Pick, it starts at 13, the closing quote
        // is at 25, and the length is 25 - 4 - 9 = 12.
        if (key != std::string::npos) names.push_back(text.substr(key + 9, text.find('"', key + 9) - key - 9));
    }
    // A directory is listed in no particular order; sorting makes the tests visit the steps in the
    // same order on each machine.
    std::sort(names.begin(), names.end());
    return names;
}
// Filled before main runs, so the template folder must exist by then: directory_iterator throws on
// a missing folder, and that would end the program before the first test.
const std::vector<std::string> STEPS = AllSteps();

class TutorialTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        ui().SwitchScreen(UIScreen::Type::Game);
        Frames(1);
    }
    // Looked up again at each call, because Boot() replaces the world and a kept reference would
    // dangle.
    UITutorialController& overlay() { return *Gui("Tutorial").GetComponent<UITutorialController>(); }
    std::string StepPath(const std::string& name) { return "Tutorial/Steps/" + name; }
    // A room's step picture is made the first time the step is asked for: before that it is not on screen.
    bool StepOnScreen(const std::string& name) {
        // Gui() would record a failure for a step that has not been made yet, so the step itself
        // is looked up with Find, which gives null.
        engine::Transform* step = Gui("Tutorial").transform().Find("Steps/" + name);
        return step && step->gameObject().activeInHierarchy();
    }
    // The tap takes two frames, so a fade-out started by the button may already have moved on a
    // little when this returns.
    void Continue(const std::string& name) { Tap(StepPath(name) + "/Plate/TutorialContinue"); }
    bool ShowTutorialSetting() { return Game::Managers::GameManager::Instance()->GetPreferencesData().showTutorial; }
    void TapTutorialSwitch() { Tap("Dialogs/PauseDialog/TutorialRow/TutorialSwitch"); }
    bool CheckMarkShown() { return Gui("Dialogs/PauseDialog/TutorialRow/TutorialSwitch/CheckMark").activeSelf(); }
};

TEST_F(TutorialTest, EveryStepFadesInOnRequestAndOutWithItsContinueButton) {
    ASSERT_NE(Gui("Tutorial").GetComponent<UITutorialController>(), nullptr);
    // Without a minimum count, an empty list would let the loops over STEPS pass without checking
    // anything.
    ASSERT_GE(STEPS.size(), 8u);
    for (const std::string& name : STEPS) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(StepOnScreen(name)) << "hidden from the start";
        ui().ShowTutorial(name);
        ASSERT_NE(overlay().FindState(name), nullptr);
        EXPECT_EQ(overlay().currentState(), overlay().FindState(name));
        auto* group = Gui(StepPath(name)).GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // 0.25 s is 15 frames, about half of the fade; the wide bounds below leave room for the
        // curve it follows. The next 0.35 s adds 21 frames, 0.6 s in total, which is past the end
        // of the fade.
        Seconds(0.25f);
        EXPECT_GT(group->alpha, 0.1f);
        EXPECT_LT(group->alpha, 0.9f) << "fades in over half a second";
        Seconds(0.35f);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);

        Continue(name);
        // The step stops being current at the tap, while its picture needs the fade to leave the
        // screen. The two are checked apart for that reason.
        EXPECT_EQ(overlay().currentState(), nullptr);
        EXPECT_TRUE(StepOnScreen(name)) << "fading out, not gone at once";
        Seconds(0.6f);
        EXPECT_FALSE(StepOnScreen(name));
    }
}

TEST_F(TutorialTest, UnknownNamesAndCompletingWithNothingShownDoNothing) {
    ui().CompleteTutorialState();
    ui().ShowTutorial("level001taponring");  // names are exact
    ui().ShowTutorial("NoSuchStep");
    // Longer than a whole fade-in, so a step started by mistake would be in full view by now.
    Seconds(0.6f);
    EXPECT_EQ(overlay().currentState(), nullptr);
    for (const std::string& name : STEPS) EXPECT_FALSE(StepOnScreen(name)) << name;
}

TEST_F(TutorialTest, ASecondStepShowsOverTheFirstAndContinueHidesOnlyTheTopOneOnce) {
    ui().ShowTutorial("Level003Pick");
    Seconds(0.6f);
    ui().ShowTutorial("Level003Select");
    Seconds(0.6f);
    EXPECT_TRUE(StepOnScreen("Level003Pick"));
    EXPECT_TRUE(StepOnScreen("Level003Select"));
    // Select is drawn over Pick: later in the overlay's children.
    EXPECT_GT(Gui(StepPath("Level003Select")).transform().GetSiblingIndex(),
              Gui(StepPath("Level003Pick")).transform().GetSiblingIndex());

    // Both plates share a place: the tap lands on the top one's button.
    Continue("Level003Select");
    // The buttons lie at the same place, so this tap would close Pick as well if the fading step
    // let it through; the check on Pick below rules that out.
    Continue("Level003Select");  // again while it fades: nothing more
    Seconds(0.6f);
    EXPECT_FALSE(StepOnScreen("Level003Select"));
    EXPECT_TRUE(StepOnScreen("Level003Pick")) << "continuing hides only the top step";
    // Closing Select does not make Pick current again, so this call has no step to hide although
    // Pick is still on screen.
    ui().CompleteTutorialState();  // nothing is current any more
    Seconds(0.6f);
    EXPECT_TRUE(StepOnScreen("Level003Pick"));

    // The step left underneath still has a working button of its own.
    Continue("Level003Pick");
    Seconds(0.6f);
    EXPECT_FALSE(StepOnScreen("Level003Pick"));
}

TEST_F(TutorialTest, ShowingAStepWhileItFadesOutKeepsItOnScreen) {
    ui().ShowTutorial("Level002Drag");
    Seconds(0.6f);
    ui().CompleteTutorialState();
    // About halfway through the fade-out, so the step is still active when it is asked for again.
    Seconds(0.25f);
    ui().ShowTutorial("Level002Drag");
    // Long enough for the interrupted fade-out to have reached its end as well; if it were still
    // running, it would have hidden the step by now.
    Seconds(0.6f);
    EXPECT_TRUE(StepOnScreen("Level002Drag"));
    EXPECT_FLOAT_EQ(Gui(StepPath("Level002Drag")).GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(TutorialTest, TheSwitchTurnsRequestsOffAndSavesEachToggle) {
    EXPECT_TRUE(ShowTutorialSetting());
    ui().ShowDialog(UIDialog::Type::Pause);
    Seconds(0.6f);
    EXPECT_TRUE(CheckMarkShown());

    TapTutorialSwitch();
    EXPECT_FALSE(ShowTutorialSetting());
    EXPECT_FALSE(CheckMarkShown());
    // OnDisk opens a second store on the folder and gives -1 for an absent key, so 0 proves that
    // the value was written and not merely missing.
    EXPECT_EQ(OnDisk("Game.ShowTutorial"), 0) << "flushed at once";
    ui().HideDialog({}, false);
    Seconds(0.6f);

    // The request is dropped, not queued: the last check before the reboot finds the step still
    // hidden after the tutorial is back on.
    ui().ShowTutorial("Level003Pick");
    Seconds(0.6f);
    EXPECT_FALSE(StepOnScreen("Level003Pick")) << "the tutorial is off";
    EXPECT_EQ(overlay().currentState(), nullptr);

    ui().ShowDialog(UIDialog::Type::Pause);
    Seconds(0.6f);
    EXPECT_FALSE(CheckMarkShown()) << "the mark follows the setting when the dialog opens again";
    TapTutorialSwitch();
    EXPECT_TRUE(ShowTutorialSetting());
    EXPECT_TRUE(CheckMarkShown());
    EXPECT_EQ(OnDisk("Game.ShowTutorial"), 1) << "the second toggle is saved too";
    ui().HideDialog({}, false);
    Seconds(0.6f);
    EXPECT_FALSE(StepOnScreen("Level003Pick")) << "a request made while off does not come back";

    // The old world is destroyed before the new one opens the same folder, so the setting can come
    // only from what was saved.
    Boot();  // the next run keeps the setting
    EXPECT_TRUE(ShowTutorialSetting());
}

// The setting is read when a step is requested. A step already shown keeps its place and its
// working button, even with the tutorial off.
TEST_F(TutorialTest, TurningTheTutorialOffLeavesAStepOnScreenUntilContinued) {
    ui().ShowTutorial("Level001TapOnRing");
    Seconds(0.6f);
    ui().ShowDialog(UIDialog::Type::Pause);
    Seconds(0.6f);
    TapTutorialSwitch();
    ui().HideDialog({}, false);
    Seconds(0.6f);
    EXPECT_TRUE(StepOnScreen("Level001TapOnRing"));
    Continue("Level001TapOnRing");
    Seconds(0.6f);
    EXPECT_FALSE(StepOnScreen("Level001TapOnRing"));
}

TEST_F(TutorialTest, OnlyThePlateAndItsButtonTakeThePointer) {
    for (const std::string& name : STEPS) {
        SCOPED_TRACE(name);
        ui().ShowTutorial(name);
        Seconds(0.6f);
        engine::Transform& step = Gui(StepPath(name)).transform();
        engine::Transform* plate = step.Find("Plate");
        ASSERT_NE(plate, nullptr);
        for (engine::Graphic* graphic : step.gameObject().GetComponentsInChildren<engine::Graphic>()) {
            // A graphic outside the plate that took hits would swallow taps meant for the room
            // beneath it, so those must have raycastTarget off.
            if (!graphic->raycastTarget) continue;
            EXPECT_TRUE(graphic->transform().IsChildOf(plate)) << graphic->transform().GetPath() << " takes hits";
        }
        // Cleared before the next step is shown, so that steps do not pile up over one another.
        ui().CompleteTutorialState();
        Seconds(0.6f);
    }
}

// Adds a loaded room under the overlay. The helpers of TutorialTest are not available here, so
// these tests spell out the step's path.
class TutorialInRoomTest : public ingame_test::InGameScene {};

TEST_F(TutorialInRoomTest, TheRoomUnderAStepStaysPlayableAndOnlyThePlateCoversIt) {
    UseRooms({ingame_test::TestRoom("hint_room.json"), ingame_test::TestRoom("hint_room.json")});
    EnterFirstRoom();
    engine::Transform* ring = world->Find("HintRoom(Clone)")->transform().Find("Ring");
    ASSERT_NE(ring, nullptr);
    auto* taps = ring->gameObject().GetComponent<ingame_test::InGameTestTap>();
    ASSERT_NE(taps, nullptr);

    ui().ShowTutorial("Level001TapOnRing");
    Seconds(0.6f);
    TapWorld(ring->position());
    EXPECT_EQ(taps->taps, 1) << "the step's pointer lies over the ring and lets the tap through";

    // Moved under the message plate, the ring is out of reach while the step shows.
    const std::string step = "Tutorial/Steps/Level001TapOnRing";
    engine::Vec2 plate;
    ASSERT_TRUE(engine::ScreenCenterOf(*Gui(step + "/Plate/Message").GetComponent<engine::RectTransform>(), plate));
    const engine::Vec3 underPlate = engine::Camera::Main(*world)->ScreenToWorldPoint({plate.x, plate.y, 10});
    // Takes x and y from the point under the plate but keeps the ring's own z, so it stays at its
    // depth in the room.
    ring->SetPosition({underPlate.x, underPlate.y, ring->position().z});
    TapWorld(ring->position());
    // The counter is never reset: 1 is still the tap made before the ring was moved.
    EXPECT_EQ(taps->taps, 1);

    Tap(step + "/Plate/TutorialContinue");
    Seconds(0.6f);
    TapWorld(ring->position());
    // This also proves that the ring can be tapped at its new place, so the earlier miss was due
    // to the plate and not to a bad position. The tap on the continue button did not reach the
    // ring either, or the count would be 3.
    EXPECT_EQ(taps->taps, 2) << "reachable again once the step is gone";
}

TEST_F(TutorialInRoomTest, AStepGoesWithItsRoom) {
    UseRooms({ingame_test::TestRoom("hint_room.json"), ingame_test::TestRoom("hint_room.json")});
    EnterFirstRoom();
    const std::string step = "Tutorial/Steps/Level001TapOnRing";
    ui().ShowTutorial("Level001TapOnRing");
    Seconds(0.6f);

    OpenPause();
    Tap("Dialogs/PauseDialog/RestartButton/Button");
    FinishLoading();
    // The step's object belongs to the overlay, not to the room, so it outlives the restart and is
    // merely switched off; Gui() would fail the test if it were gone.
    EXPECT_FALSE(Gui(step).activeSelf()) << "not carried into the new copy of the room";
    ui().CompleteTutorialState();  // nothing current: nothing happens
    // Asked for after the load has finished; the wait that follows would expose a late clean-up of
    // the old room that hid the new request.
    ui().ShowTutorial("Level001TapOnRing");
    Seconds(0.6f);
    EXPECT_TRUE(Gui(step).activeSelf()) << "the new room's own request stays";

    OpenPause();
    Tap("Dialogs/PauseDialog/MenuButton/Button");
    Seconds(3.0f);
    ASSERT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);
    EXPECT_FALSE(Gui(step).activeSelf()) << "never over the menu";
}

TEST(TutorialHoverTexture, IsOpaqueRedWithARoundHoleNearTheTopLeft) {
    auto texture = UITutorialHover::MakeTexture(540, 960);
    ASSERT_EQ(texture->width(), 540);
    ASSERT_EQ(texture->height(), 960);
    // Four bits per channel keep 0 and 255 exactly, so the two colours below can be compared for
    // equality.
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA4444);
    const engine::Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0};
    const int cy = 960 - 100;  // rows count from the bottom
    // The edge is strict: a distance of 49 from the centre is clear and 50 is red. Off the axes,
    // (65, cy + 36) gives 35² + 36² = 2521, above 2500, so red; (135, cy + 34) gives 35² + 34² =
    // 2381, so clear.
    struct Probe {
        int x, y;
        engine::Color32 expected;
    } probes[] = {
        {100, cy, clear},      {100, cy + 49, clear}, {100, cy - 49, clear}, {51, cy, clear},  {149, cy, clear},
        {100, cy + 50, red},   {100, cy - 50, red},   {50, cy, red},         {150, cy, red},   {65, cy + 36, red},
        {0, 0, red},           {539, 959, red},       {270, 480, red},       {135, cy + 34, clear},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(texture->GetPixel32(p.x, p.y), p.expected) << p.x << "," << p.y;
    // Counting the transparent pixels finds stray holes that the probes miss. The disc's area is
    // about 7854, so 7704 to 8004 passes, while a square 100 pixels wide would give 10000.
    int holes = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) holes += texture->GetPixel32(x, y).a == 0;
    EXPECT_NEAR(holes, 3.14159 * 50 * 50, 150) << "a disc of radius 50";
}

}  // namespace
