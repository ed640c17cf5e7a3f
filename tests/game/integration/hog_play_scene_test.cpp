// A hidden-object location played through the booted scene with a player's taps: from the menu's
// Hidden objects button to the locations dialog, the gates, the "get ready" countdown, finds and
// misses on the picture, the completed dialog and back to the menu with the score kept. Plus what
// the screen and dialogs compute: the object list's slots, the hint cool-down, the completed
// dialog's count-up, and the location cards' locks and points.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/hidden_objects/hog_cross.hpp"
#include "game/hidden_objects/hog_hint.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"
#include "game/ui/dialogs/ui_hog_completed_dialog.hpp"
#include "game/ui/hog/ui_objects_list.hpp"
#include "game/ui/screens/ui_hog_screen.hpp"
#include "hog_scene_fixture.hpp"

namespace {

using namespace scene_test;
using Game::UI::Dialogs::UIHogCompletedDialog;
using Game::UI::Screens::UIHogScreen;

// The placeholder picture of the tests, and the shipped Maya location.
class HogPlayThrough : public HogScene, public ::testing::WithParamInterface<const char*> {};

// Runs once per path in the instantiation below. Both runs play in Maya's place, so the saved key,
// the card and the star sums checked at the end are the same whichever picture is loaded.
TEST_P(HogPlayThrough, ALocationPlaysFromTheMenuToTheCompletedDialogAndKeepsItsScore) {
    // The path has to be replaced before OpenMaya, which opens the location this data describes.
    manager().GetDataByType(LocationType::Maya)->path = GetParam();
    OpenMaya();
    ASSERT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Hog);
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogMessage);
    engine::Text& countdown = TextAt("Dialogs/HogMessageDialog/Timer/Value");
    EXPECT_EQ(TextAt("Dialogs/HogMessageDialog/Message/Label").text(), "Get ready!");

    // Behind the closed gates nothing counts.
    Seconds(3.0f);
    // The wait is as long as the whole count from 3, so a countdown running behind the gates would
    // have changed the text by now.
    EXPECT_TRUE(manager().Locked());
    EXPECT_EQ(countdown.text(), "3");
    EXPECT_TRUE(controller()->paused());

    // The player lets the gates open: three heartbeats over 3, 2, 1, then the search runs.
    Tap("Gates");
    // Starts with the text on show before the first frame, and the loop appends only a text that
    // differs from the last one. The "3" is therefore recorded once, and the emptied label at the
    // end makes the fourth entry.
    std::vector<std::string> shown{countdown.text()};
    int beats = 0, continues = 0;
    bool beating = false, continuing = false;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const bool beatNow = Playing("HogHeart") > 0, continueNow = Playing("HogContinue") > 0;
        // Counts the frames where a sound starts, not the frames where it plays: a beat heard over
        // ten frames adds 1 on the first and 0 on the other nine. Two beats with no silent frame
        // between them would count as one.
        beats += beatNow && !beating;
        continues += continueNow && !continuing;
        beating = beatNow;
        continuing = continueNow;
        if (countdown.text() != shown.back()) shown.push_back(countdown.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_EQ(beats, 3);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    ASSERT_FALSE(controller()->paused());

    // The list shows what is sought: picture and English name per slot.
    const std::vector<HOGObject*> listed = controller()->searchableObjects();
    // Only three objects are sought at a time. The location has six, as the number of finds below
    // confirms, and the others wait in the queue.
    ASSERT_EQ(listed.size(), 3u);
    for (size_t i = 0; i < listed.size(); ++i) {
        // Slots are numbered from 1 and the list from 0, so listed[0] belongs to Object1.
        const std::string slot = std::string(HOG_SCREEN) + "InventoryBar/ObjectsList/Object" + std::to_string(i + 1);
        auto* image = Gui(slot + "/Image").GetComponent<engine::Image>();
        EXPECT_TRUE(image->enabled());
        EXPECT_EQ(image->sprite(), listed[i]->GetSprite());
        EXPECT_EQ(TextAt(slot + "/Label").text(), listed[i]->DisplayName());
        EXPECT_FALSE(listed[i]->DisplayName().empty());
    }

    // Two finds, a miss on the bare picture, then the rest: 100 + 200, 100 + 200 + 300 + 400.
    std::vector<int> expectedScores;
    int finds = 0;
    // A failed ASSERT in here leaves only the lambda, not the test. The find is then not counted,
    // and the check for six finds after the loop stops the test.
    auto find = [&] {
        HOGObject* next = NextSought();
        ASSERT_NE(next, nullptr);
        TapObject(*next);
        // A tapped object counts as taken if the search has marked it found or if it is already
        // hidden, so the check does not depend on how far the pick has got.
        EXPECT_TRUE(controller()->IsFound(*next) || !next->gameObject().activeSelf()) << next->gameObject().name();
        // Waits just past the pick, so that the next find does not begin while this object is
        // still on its way out.
        Seconds(HOGObject::PICK_TIME + 0.1f);
        ++finds;
    };
    find();
    find();
    // The first find earns 100 and the second 200. The label already shows x3, the factor for the
    // find to come.
    EXPECT_EQ(controller()->score(), 300);
    EXPECT_EQ(TextAt(std::string(HOG_SCREEN) + "TopBar/Multiplier/Value").text(), "x3");
    TapWorld(Bare());
    // The controller drops the multiplier at once, while the label is read a frame later, when the
    // screen has caught up. The next find is worth 100 again.
    EXPECT_EQ(controller()->scoreMultiplier(), 0);
    EXPECT_TRUE(controller()->crosses().at(0)->shown());
    Frames(1);
    EXPECT_EQ(TextAt(std::string(HOG_SCREEN) + "TopBar/Multiplier/Value").text(), "");
    // Four objects are left, so the loop normally ends after four turns through finished(). The
    // guard keeps a find that fails from looping forever.
    for (int guard = 0; guard < 8 && !controller()->finished(); ++guard) find();
    ASSERT_EQ(finds, 6);
    // 300 from before the miss and 1000 from the new run of four make 1300, the number that the
    // dialog, the disk and the card must all agree on.
    const int score = 300 + 100 + 200 + 300 + 400;
    EXPECT_EQ(controller()->score(), score);
    EXPECT_NE(TextAt(std::string(HOG_SCREEN) + "TopBar/TimerPlate/TimerLabel").text(), "00:00") << "the play time shows";

    // The completed dialog counts the points up; the location's score is saved at once.
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    ASSERT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogCompleted);
    // Read before any time passes in the dialog, so the save depends neither on the count-up nor
    // on the Continue button.
    EXPECT_EQ(OnDisk("HOGLocationMaya.Score"), score);
    Seconds(2.0f);
    auto& completed = *Gui("Dialogs/HogCompletedDialog").GetComponent<UIHogCompletedDialog>();
    EXPECT_TRUE(completed.rewarded());
    EXPECT_EQ(TextAt("Dialogs/HogCompletedDialog/ScorePlate/Score").text(), std::to_string(score));
    // The location had no points before this play, so the stars end at the fill for the play's
    // score alone.
    EXPECT_FLOAT_EQ(Gui("Dialogs/HogCompletedDialog/Stars/Filled").GetComponent<engine::Image>()->fillAmount,
                    manager().CalculateStarsFill(score));

    // Continue: back to the menu under the locations dialog, which shows the new stars.
    Tap("Dialogs/HogCompletedDialog/ContinueButton");
    Seconds(1.0f);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogLocations);
    // Pins the order of the cards, because the checks here and in the card test address them by
    // index.
    EXPECT_EQ(Card(0).gameObject().name(), "Location_Maya");
    EXPECT_EQ(Card(3).gameObject().name(), "Location_Steampunk");
    // 1300 points: the first star (800) and 500 of the second (1200), towards 2000 in all.
    EXPECT_FLOAT_EQ(Card(0).gameObject().transform().Find("StarsFill")->gameObject().GetComponent<engine::Image>()->fillAmount,
                    0.2f + 0.2f * 500 / 1200);
    EXPECT_EQ(Card(0).gameObject().transform().Find("Points")->gameObject().GetComponent<engine::Text>()->text(), "1300/2000 points");
    // England needs three stars on Maya, which is 800 + 1200 + 1600 = 3600 points, and 1300 is not
    // enough.
    EXPECT_FALSE(Card(1).canPlay());
    Tap("Dialogs/HogLocationsDialog/CloseButton");
    Seconds(0.5f);
    // Only whole stars are summed: the 500 points towards the second star leave the count at 1.
    EXPECT_EQ(TextAt("Screens/MenuScreen/HiddenObjectsButton/HiddenObjectsProgress").text(), "Stars: 1/20");

    // A new run reads the score back.
    Boot();
    // The manager is fetched again after the boot, and nothing has been played since, so the score
    // can only come from what was saved.
    EXPECT_EQ(HOGManager::Instance()->GetDataByType(LocationType::Maya)->score, score);
    EXPECT_EQ(TextAt("Screens/MenuScreen/HiddenObjectsButton/HiddenObjectsProgress").text(), "Stars: 1/20");
}

// Test names may hold only letters, digits and underscores, so the paths cannot serve as names. A
// third path would need its own branch here: it would otherwise be called Maya too, and duplicate
// names are refused.
INSTANTIATE_TEST_SUITE_P(Locations, HogPlayThrough, ::testing::Values(PLACEHOLDER, "templates/hog/maya.json"),
                         [](const auto& info) { return info.index == 0 ? std::string("Placeholder") : std::string("Maya"); });

TEST_F(HogScene, TheHintCoolsDownForFifteenSecondsAndTapsOnTheCoolingButtonAreNoMisses) {
    OpenMaya();
    StartPlaying();
    auto& screen = *Gui("Screens/HogScreen").GetComponent<UIHogScreen>();
    const std::string hint = std::string(HOG_SCREEN) + "TopBar/HintButton/";
    engine::Text& seconds = TextAt(hint + "TimerGroup/Seconds");
    auto* button = Gui(hint + "Button").GetComponent<engine::Image>();

    Tap(hint + "Button");
    EXPECT_TRUE(screen.hintCoolingDown());
    // While cooling, the button no longer takes taps, so they go to whatever lies behind it. That
    // is why the next tap is also checked for a cross.
    EXPECT_FALSE(button->raycastTarget);
    EXPECT_EQ(seconds.text(), "15");
    EXPECT_EQ(Playing("HogHint"), 1);
    EXPECT_TRUE(controller()->hint()->gameObject().activeSelf());

    // Taps on the cooling button neither hint again nor count as misses.
    Seconds(1.0f);
    Tap(hint + "Button");
    EXPECT_FALSE(controller()->crosses().at(0)->shown()) << "the tap fell through to the picture";
    Seconds(5.0f);
    // 6 s after the tap the count has run for 5.7 s. That leaves 9.3 s, shown rounded up as 10.
    EXPECT_EQ(seconds.text(), "10") << "counting since the badge faded in, 0.3 s after the tap";
    Seconds(9.5f);
    // 15.5 s after the tap the count, which ended at about 15.3 s, is over, but the badge is still
    // fading and the button stays blocked until it has gone.
    EXPECT_TRUE(screen.hintCoolingDown()) << "the badge fades out first";
    Seconds(0.5f);
    EXPECT_FALSE(screen.hintCoolingDown());
    EXPECT_TRUE(button->raycastTarget);
    EXPECT_FALSE(Gui(hint + "TimerGroup").activeSelf());

    // With nothing left to seek (the last object fading out) a tap gives no hint and no cool-down.
    for (int guard = 0; guard < 8; ++guard) {
        HOGObject* next = NextSought();
        ASSERT_NE(next, nullptr);
        TapObject(*next);
        // Leaves right after the last tap, without the wait for the pick. The object is then found
        // but still listed, the short moment this part is about; waiting would finish the search
        // and bring up the completed dialog.
        if (controller()->searchableObjects().size() == 1 && controller()->queuedObjects().empty()) break;
        Seconds(HOGObject::PICK_TIME + 0.1f);
    }
    ASSERT_EQ(NextSought(), nullptr);
    Tap(hint + "Button");
    EXPECT_FALSE(screen.hintCoolingDown());
}

// One opening of the dialog: searchScore is what the play earned and is counted up from 0,
// totalScore is what the location had before it. With 700 + 1500 = 2200 points the third star, at
// 800 + 1200 + 1600 = 3600, is 1400 away.
struct CountUpCase {
    int searchScore, totalScore;
    const char* nextStar;  // English text under the points: the location's new total and what the next star needs
};

TEST_F(HogScene, TheCompletedDialogCountsThePointsUpAndFillsTheStarsToTheirEndValues) {
    const CountUpCase cases[] = {
        {0, 0, "Location total 0: next star in 800 points"},          // nothing to count: 0 to 0, still punched
        {1500, 700, "Location total 2200: next star in 1400 points"},  // two stars and 200 of the third (1600)
        {2000, 8000, "You won all stars!"},        // past the whole table
    };
    // The dialog is shown directly with made-up data, without playing. The same dialog object
    // serves each case, so the checks straight after ShowDialog also prove that it resets itself
    // from the case before.
    auto& dialog = *Gui("Dialogs/HogCompletedDialog").GetComponent<UIHogCompletedDialog>();
    engine::Text& points = TextAt("Dialogs/HogCompletedDialog/ScorePlate/Score");
    auto* stars = Gui("Dialogs/HogCompletedDialog/Stars/Filled").GetComponent<engine::Image>();
    auto* button = Gui("Dialogs/HogCompletedDialog/ContinueButton").GetComponent<engine::Image>();
    for (const CountUpCase& c : cases) {
        SCOPED_TRACE(c.searchScore);
        auto data = std::make_shared<UIHogCompletedDialog::Data>();
        data->searchScore = c.searchScore;
        data->totalScore = c.totalScore;
        ui().ShowDialog(UIDialog::Type::HogCompleted, Game::UI::UIHover::HoverType::Black, 0.8f, nullptr, 0.3f, data);
        EXPECT_EQ(points.text(), "0");
        // The stars start at the fill of the old total and only reach that of the new one when the
        // count ends.
        EXPECT_FLOAT_EQ(stars->fillAmount, manager().CalculateStarsFill(c.totalScore));
        EXPECT_FALSE(button->raycastTarget) << "no continue while counting";
        EXPECT_FALSE(dialog.rewarded());
        EXPECT_EQ(TextAt("Dialogs/HogCompletedDialog/NextStar").text(), c.nextStar);
        // About half the count has passed, and the bounds leave a tenth of the score on either
        // side: 600 to 900 for 1500 points. For 0 points both bounds are 0.
        Seconds(0.52f);
        const int halfway = std::stoi(points.text());
        EXPECT_GE(halfway, c.searchScore * 4 / 10);
        EXPECT_LE(halfway, c.searchScore * 6 / 10);

        Seconds(1.2f);
        EXPECT_EQ(points.text(), std::to_string(c.searchScore));
        EXPECT_FLOAT_EQ(stars->fillAmount, manager().CalculateStarsFill(c.totalScore + c.searchScore));
        EXPECT_TRUE(dialog.rewarded());
        EXPECT_TRUE(button->raycastTarget);
        EXPECT_EQ(points.transform().localScale(), (engine::Vec3{1, 1, 1})) << "the punch has ended where it began";
        ui().HideDialog({}, true);
    }
}

// Maya's score, whether it opens England, and the points text on Maya's card. The second number in
// that text is the total at which the next star is reached, not the points still missing.
struct CardCase {
    int mayaScore;
    bool englandPlayable;
    const char* mayaPoints;
};

// The stars are reached at 800, 2000, 3600, 5800 and 8800 points in all. The cases stand on either
// side of the third, and a score exactly on the threshold counts as reached.
TEST_F(HogScene, ALocationCardUnlocksAtThreeStarsOnTheLocationBeforeIt) {
    const CardCase cases[] = {
        {0, false, "0/800 points"},
        {3599, false, "3599/3600 points"},  // two stars and all but one point of the third
        {3600, true, "3600/5800 points"},   // three stars
        {8800, true, "Completed"},      // all five
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.mayaScore);
        // Written straight into the location's data before the dialog is shown, since the cards
        // take their state from it on opening.
        manager().GetDataByType(LocationType::Maya)->score = c.mayaScore;
        ui().ShowDialog(UIDialog::Type::HogLocations);
        Seconds(0.4f);
        UILocationButton& england = Card(1);
        EXPECT_EQ(england.canPlay(), c.englandPlayable);
        engine::Transform& card = england.gameObject().transform();
        // A card shows either the message that it is locked or its stars, never both.
        EXPECT_EQ(card.Find("Message")->gameObject().activeSelf(), !c.englandPlayable);
        EXPECT_EQ(card.Find("StarsFill")->gameObject().activeSelf(), c.englandPlayable);
        const engine::Color picture = card.Find("Picture")->gameObject().GetComponent<engine::Image>()->color();
        EXPECT_EQ(picture, c.englandPlayable ? engine::Color(1, 1, 1, 1) : UILocationButton::LOCKED_COLOR);
        EXPECT_EQ(Card(0).gameObject().transform().Find("Points")->gameObject().GetComponent<engine::Text>()->text(),
                  c.mayaPoints);
        // England has no points in any of these cases, so even a completed Maya must not open the
        // card after next.
        EXPECT_FALSE(Card(2).canPlay()) << "DaVinci needs stars on England";

        // A tap on a locked card starts nothing.
        TapRect(Card(2).gameObject());
        Seconds(1.0f);
        EXPECT_FALSE(manager().loading());
        EXPECT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogLocations);
        ui().HideDialog({}, true);
    }
}

// A sprite and the size its slot image must get. For a picture that is too large this is the whole
// slot, not the area the picture covers.
struct SlotCase {
    const char* sprite;
    engine::Vec2 size;  // the slot picture's size
};

// One side over 130 is enough to fit the picture. With the aspect kept, 150 x 110 is drawn about
// 130 x 95, and 100 x 140 about 93 x 130, both inside an image of 130 x 130.
TEST_F(HogScene, AListedObjectShowsItsPictureNativeBelowTheSlotSizeAndFittedAboveIt) {
    const SlotCase cases[] = {
        {"sprites/hog/placeholder/banana.svg", {120, 90}},   // 120 x 90: native
        {"sprites/hog/placeholder/map.svg", {130, 130}},     // 150 x 110: into 130 x 130, aspect kept
        {"sprites/hog/placeholder/lamp.svg", {130, 130}},    // 100 x 140
    };
    // The list of the screen shown is the one registered.
    ui().SwitchScreen(UIScreen::Type::Hog);
    Frames(1);
    auto* list = ui().GetObjectsListController();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(&list->gameObject(), &Gui(std::string(HOG_SCREEN) + "InventoryBar/ObjectsList"));
    auto& assets = world->GetSystem<engine::AssetManager>();
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.sprite);
        // The object is put together between the two construction calls, so its sprite and
        // translation key are both set by the time EndConstruction runs.
        world->BeginConstruction();
        engine::GameObject& go = world->CreateObject("Thing");
        go.AddComponent<engine::SpriteRenderer>().SetSprite(assets.Load<engine::Sprite>(c.sprite));
        auto& object = go.AddComponent<HOGObject>();
        object.translationKey = "HOGMap";
        world->EndConstruction(&go);

        list->LinkObject(object);
        ASSERT_NE(list->LinkOf(object), nullptr);
        // Kept in a pointer because the slot's image is looked at again after UnlinkObject, when
        // the object no longer has a link to ask for it.
        engine::Image* image = list->LinkOf(object)->image.Get();
        EXPECT_TRUE(image->preserveAspect);
        EXPECT_EQ(image->rectTransform()->sizeDelta(), c.size);
        EXPECT_EQ(list->LinkOf(object)->label->text(), "Map");
        // Unlinked before the object is destroyed at the end of the turn. The slot must come back
        // empty, ready for the next case.
        list->UnlinkObject(object);
        EXPECT_FALSE(image->enabled());
        EXPECT_EQ(list->links.front().label->text(), "");
        world->DestroyImmediate(&go);
    }
}

TEST_F(HogScene, PauseStopsThePlayTimeUntilTheSearchIsContinued) {
    OpenMaya();
    StartPlaying();
    Tap(std::string(HOG_SCREEN) + "TopBar/PauseButton");
    Seconds(0.5f);
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::Pause);
    EXPECT_TRUE(controller()->paused());
    const float played = controller()->playTime();
    Seconds(2.0f);
    // Compared exactly on purpose: while paused, not even one frame's time may be added.
    EXPECT_EQ(controller()->playTime(), played);

    manager().Continue();  // the pause dialog's Continue on this screen
    Seconds(1.0f);
    EXPECT_FALSE(controller()->paused());
    // One second has passed since Continue, and the 0.9 leaves room for a few frames lost around
    // the change. The dialog is still open here, so it is Continue and not the closing that
    // resumes the search.
    EXPECT_GT(controller()->playTime(), played + 0.9f);
    ui().HideDialog({}, false);
    Seconds(0.5f);

    // Closed by its close button instead, the search goes on as well.
    Tap(std::string(HOG_SCREEN) + "TopBar/PauseButton");
    Seconds(0.5f);
    EXPECT_TRUE(controller()->paused());
    Tap("Dialogs/PauseDialog/CloseButton");
    Seconds(0.5f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(controller()->paused());
}

TEST_F(HogScene, TheBackKeyDuringTheCountdownClosesTheMessageAndTheSearchGoesOn) {
    OpenMaya();
    Tap("Gates");
    Seconds(1.2f);
    ASSERT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogMessage);
    // Pressed 1.2 s into a count of three. Half a second later the countdown could not have closed
    // the message by itself, so its absence is the back key's doing.
    PressBack();
    Seconds(0.5f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(controller()->paused());
    const float played = controller()->playTime();
    Seconds(1.0f);
    EXPECT_GT(controller()->playTime(), played + 0.9f);
}

TEST_F(HogScene, TheFailedDialogLeavesForTheMenuOrPlaysTheLocationAgain) {
    OpenMaya();
    StartPlaying();
    // One find gives the first play a score, so the 0 after the replay shows a new search and not
    // the old one carried on.
    TapObject(*NextSought());
    Seconds(1.0f);
    // A weak reference does not keep the first controller alive. It tells the old controller from
    // the new one in the loop below, and turns empty once the old one is destroyed.
    engine::Weak<HOGController> first(controller());

    ui().ShowDialog(UIDialog::Type::HogFailed);
    Seconds(0.5f);
    Tap("Dialogs/HogFailedDialog/ReplayButton");
    // Waits until there is a controller, it is not the first one, and the manager has finished
    // loading. Each turn also sleeps for a millisecond, because loading needs real time and not
    // only game frames; after 3000 turns the checks below report the failure.
    for (int i = 0; i < 3000 && (!controller() || controller() == first.Get() || manager().loading()); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(2);
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->score(), 0) << "a fresh search";
    EXPECT_EQ(controller()->searchableObjects().size(), 3u);
    EXPECT_FALSE(first) << "the first play is torn down";
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Hog);
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogMessage) << "the failed dialog gave way to the countdown";
    StartPlaying();

    ui().ShowDialog(UIDialog::Type::HogFailed);
    Seconds(0.5f);
    Tap("Dialogs/HogFailedDialog/MenuButton");
    Seconds(0.5f);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(OnDisk("HOGLocationMaya.Score"), -1) << "nothing is scored for a failed play";
}

// A room file under the test data, and which of the two bottom bars the game screen must show for
// it.
struct BarCase {
    const char* room;
    bool objectList;  // the bottom shows the sought objects instead of the inventory cells
};

TEST_F(HogScene, TheGameScreenShowsTheObjectListForARoomThatIsASearch) {
    const BarCase cases[] = {
        {"/hog_layout/templates/hog/room.json", true},
        {"/menu/room.json", false},
    };
    auto* game = Game::Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    const std::string bar = "Screens/GameScreen/InventoryBar/";
    // The level list is replaced by a single opened level, so that the menu's Continue button has
    // just this one to start.
    game->levels.clear();
    Game::Data::LevelData level;
    level.id = 1;
    level.state = Game::Data::LevelData::State::Opened;
    game->levels.push_back(level);
    game->maxLevelId = 1;
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.room);
        // The path is swapped before the tap on Continue, so each case starts the same level with
        // a different room.
        game->levels[0].path = std::string(ROOMLOCK_TEST_DATA) + c.room;
        Tap("Screens/MenuScreen/ContinueButton");
        for (int i = 0; i < 3000 && !game->GetCurrentLevelController(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(game->GetCurrentLevelController(), nullptr);
        Frames(2);
        ASSERT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Game);
        EXPECT_EQ(Gui(bar + "ObjectsList").activeSelf(), c.objectList);
        // The two bars exclude each other: the cells must be hidden when the object list shows,
        // and back for an ordinary room.
        EXPECT_EQ(Gui(bar + "Cells").activeSelf(), !c.objectList);
        if (c.objectList) {
            // The room's search lists its first objects there.
            auto* search = game->GetCurrentLevelController()->gameObject().GetComponent<HOGController>();
            // What makes the room a search is a HOGController on the same object as its level
            // controller.
            ASSERT_NE(search, nullptr);
            // The registered list must be the one on this screen, not the hidden-object screen's,
            // or the search would fill slots that the player does not see.
            EXPECT_EQ(&ui().GetObjectsListController()->gameObject(), &Gui(bar + "ObjectsList"));
            EXPECT_EQ(TextAt(bar + "ObjectsList/Object1/Label").text(), search->searchableObjects().at(0)->DisplayName());
        }
        Game::LeaveLevelEvent leave;
        Game::Managers::EventsManager::Instance()->TriggerEvent(leave);
        // Gives the game time to get back to the menu, where the next case taps Continue.
        Seconds(2.0f);
    }
}

}  // namespace
