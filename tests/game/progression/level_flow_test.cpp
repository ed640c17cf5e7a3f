// The level flow as a player meets it: Continue, solving a room, the corridor tap, skipping,
// restarting, leaving to the menu, the last playable level, the rating offer, and rooms that are
// broken. Taps go through injected pointer events; the world steps at 1/60 s.
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/registration.hpp"
#include "game/audio/audio_manager.hpp"
#include "level_flow_fixture.hpp"

namespace level_flow_test {

// The test rooms' puzzle: one tap solves the room, the way every room ends.
class FlowTestLock : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()
    void OnPointerClick(const engine::PointerEventData&) override {
        // The guard lets the lock solve a room in a world that has no AudioManager. The test that
        // leaves to the menu creates one and relies on this call to learn which "OpenDoors" clip
        // is chosen.
        if (auto* audio = Game::Managers::AudioManager::Instance()) audio->PlaySound("OpenDoors");
        GameManager::Instance()->CompleteLevel();
    }
};

ROOMLOCK_REGISTER_COMPONENT(FlowTestLock);

namespace {

using State = LevelData::State;

// Takes a non-const reference, so a temporary cannot be passed: each test names its event first,
// and may send the same object again.
void Send(Game::IEvent& event) { Game::Managers::EventsManager::Instance()->TriggerEvent(event); }

// Walks one load from start to end. The checks are split at the points where the flow waits:
// before the gates are closed, after the room is placed, and after the gates open.
TEST_F(LevelFlowTest, FreshInstallationContinuesWithLevelOneInTheDocumentedOrder) {
    MakeManager(std::vector<LevelSetup>(5));
    ASSERT_NE(manager->GetLevelToPlay(), nullptr);
    EXPECT_EQ(LevelToPlay(), 1);

    manager->ContinuePlaying();
    EXPECT_TRUE(manager->loading());
    EXPECT_EQ(ui->Names(), std::vector<std::string>{"CloseGates"}) << "nothing else happens before the gates close";
    FinishLoading();

    // "OpenGates" is missing from this list on purpose: it comes a second after "UnlockGates", and
    // the end of the test measures that gap.
    const std::vector<std::string> placed{"CloseGates", "HideDialogInstantly", "ResetInventory", "ShowGameScreen",
                                          "UnlockGates"};
    EXPECT_EQ(ui->Names(), placed);
    EXPECT_TRUE(log.Contains("Gates closed!"));
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_001_started"});
    EXPECT_EQ(ads->showAdsEventsCounter(), 1) << "one interstitial occasion per level";

    LevelController* room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->gameObject().name(), "EgyptRoom(Clone)");
    EXPECT_EQ(room->transform().position(), GameManager::ROOM_POSITION);
    EXPECT_EQ(room->GetLevelData().id, 1);
    Corridor* corridor = room->corridor();
    ASSERT_NE(corridor, nullptr);
    EXPECT_EQ(corridor->gameObject().name(), "EgyptCorridor(Clone)") << "the room's theme picks its corridor";
    EXPECT_EQ(corridor->transform().parent(), &room->transform());
    EXPECT_EQ(corridor->transform().localPosition(), (engine::Vec3{0, 0, 0.5f}));
    EXPECT_FALSE(corridor->tappable()) << "the doors are shut";

    // The frame is read from the recorded call and not counted from here, because the loading
    // helper may have run further frames after the gates were unlocked.
    const std::uint64_t unlocked = ui->FrameOf("UnlockGates");
    // The two runs bracket the one second delay: at 0.9 s the gates must still be shut, and at 1.1
    // s they must have opened. The frame difference then pins the exact moment.
    RunFor(0.9f);
    EXPECT_EQ(ui->Count("OpenGates"), 0);
    RunFor(0.2f);
    EXPECT_EQ(ui->Count("OpenGates"), 1);
    EXPECT_EQ(ui->FrameOf("OpenGates") - unlocked, static_cast<std::uint64_t>(FRAMES_PER_SECOND))
        << "the gates open one second after the room is ready";
    EXPECT_EQ(manager->GetLevelData(1).state, State::Opened) << "loading a level changes no progress";
}

TEST_F(LevelFlowTest, CompletingLevelTenSavesItAndTheCorridorLoadsLevelEleven) {
    MakeProgress(12, 10, {{11, MAYA_ROOM}});
    // Level 10 is the level whose loading offers the rating dialog. Marking the game as rated
    // keeps that dialog out of this test.
    manager->GetPreferencesData().rated = true;
    ContinueAndEnter();
    ASSERT_NE(Room(), nullptr);
    ASSERT_EQ(Room()->GetLevelData().id, 10);
    LevelController* ten = Room();
    engine::Transform* left = ten->doorLeft.Get();
    engine::Transform* right = ten->doorRight.Get();

    TapCorridor();
    // The one call counted is from Continue. A tap that got through the shut doors would have
    // started a second load and made it two.
    EXPECT_EQ(ui->Count("CloseGates"), 1) << "the corridor cannot be tapped through shut doors";

    TapLock();
    // Stored states are plain numbers: 2 is Completed, 1 is Opened, and -1, used in later tests,
    // means that no key was written for the level.
    EXPECT_EQ(StoredState(10), 2);
    EXPECT_EQ(StoredState(11), 1);
    EXPECT_EQ(manager->GetLevelData(10).state, State::Completed);
    EXPECT_EQ(manager->GetLevelData(11).state, State::Opened);
    EXPECT_EQ(analytics->events.back(), "level_010_completed");
    EXPECT_EQ(LevelToPlay(), 11);

    // The doors first wait, then slide. The extra 0.1 s puts the checks after the last step of the
    // slide, when the corridor has become tappable.
    RunFor(LevelController::DOOR_OPEN_DELAY + LevelController::DOOR_OPEN_TIME + 0.1f);
    // Each leaf ends 1.65 from the middle. The room frames are drawn with leaves 1.1 wide and
    // centred at 0.55 when shut, so 0.55 + 1.1 = 1.65 is one whole leaf width to the side.
    EXPECT_NEAR(left->localPosition().x, -1.65f, 1e-4f);
    EXPECT_NEAR(right->localPosition().x, 1.65f, 1e-4f);
    ASSERT_TRUE(ten->corridor()->tappable());

    TapCorridor();
    TapCorridor();
    EXPECT_EQ(ui->Count("CloseGates"), 2) << "one load for two taps";
    FinishLoading();
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->GetLevelData().id, 11);
    EXPECT_EQ(Room()->gameObject().name(), "MayaRoom(Clone)");
    EXPECT_EQ(Room()->corridor()->gameObject().name(), "MayaCorridor(Clone)");
    EXPECT_EQ(RoomsInWorld(), 1) << "level 10's room is gone";
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_010_started", "level_010_completed", "level_011_started"}));
    EXPECT_EQ(StoredState(11), 1) << "loading level 11 changes no progress";
}

// A kill between two saves once left the next room unopened, and Continue led back into the room
// just solved: completing a room writes both states in one file write.
TEST_F(LevelFlowTest, CompletingARoomSavesItAndOpensTheNextInOneWrite) {
    MakeProgress(3, 2);
    ContinueAndEnter();
    ASSERT_NE(Room(), nullptr);
    ASSERT_EQ(Room()->GetLevelData().id, 2);
    const engine::PreferenceStore& store = world.GetSystem<engine::Preferences>().store();
    // Setting up the progress and entering the room may write the file too, so the count is taken
    // just before the tap and only the difference is checked.
    const auto before = store.filesWritten();
    TapLock();
    EXPECT_EQ(store.filesWritten() - before, 1u);
    EXPECT_EQ(StoredState(2), 2);
    EXPECT_EQ(StoredState(3), 1);
    // A store that was still dirty would mean part of the step is waiting for a later write, and a
    // kill before that write would lose it.
    EXPECT_FALSE(store.dirty());
}

// A full disk or a read-only folder used to fail every save with only a log line.
TEST_F(LevelFlowTest, ThePlayerIsToldOnceWhenProgressCannotBeSaved) {
    MakeProgress(4, 1);
    ContinueAndEnter();
    ASSERT_NE(Room(), nullptr);
    // Something now stands where the file goes: every save fails.
    std::filesystem::remove(folder / engine::PreferenceStore::FILE_NAME);
    // A directory cannot be opened or replaced as if it were a file. The real file has to be
    // removed first, or the directory could not be created under its name.
    std::filesystem::create_directory(folder / engine::PreferenceStore::FILE_NAME);
    SolveRoom();
    EXPECT_EQ(ui->Count("ShowMessage MessageProgressNotSaved"), 1);
    EXPECT_EQ(manager->GetLevelData(2).state, State::Opened) << "the game goes on with the progress in memory";
    manager->ApplyDataChanges();
    // A value is changed between the two saves, so that the second has something new to write and
    // cannot pass merely because nothing changed.
    manager->GetPreferencesData().showTutorial = false;
    manager->ApplyDataChanges();
    EXPECT_EQ(ui->Count("ShowMessage MessageProgressNotSaved"), 1) << "once, not at every save";
}

// A skip opens the next level without completing the current one. The rewarded video and the next
// room's load both belong to the same skip, so the checks follow their order around the closing of
// the gates.
TEST_F(LevelFlowTest, SkippingALevelLeavesItOpenedAndPlaysARewardedVideo) {
    MakeProgress(8, 4);
    ContinueAndEnter();
    ASSERT_NE(Room(), nullptr);
    ASSERT_EQ(Room()->GetLevelData().id, 4);

    Game::SkipLevelEvent skip;  // the pause dialog's Skip
    Send(skip);
    EXPECT_EQ(StoredState(4), 1) << "a skipped level stays Opened";
    EXPECT_EQ(StoredState(5), 1);
    EXPECT_EQ(analytics->events.back(), "level_004_skipped");
    EXPECT_FALSE(rewarded->showing()) << "the video waits for the gates";
    FinishLoading();
    EXPECT_TRUE(rewarded->showing());
    // Level 4's load had already counted one occasion. Without the new start level 5 would make it
    // two; with it, level 5's own occasion is the one counted.
    EXPECT_EQ(ads->showAdsEventsCounter(), 1) << "the video started the interstitial count again";
    EXPECT_EQ(Room()->GetLevelData().id, 5);
    EXPECT_EQ(analytics->events.back(), "level_005_started");
    // Levels 4 and 5 are both Opened now. Continue picks the later one, so a skipped level does
    // not hold the player back.
    EXPECT_EQ(LevelToPlay(), 5) << "level 6 is still Closed";

    // With no video ready the skip goes on without one.
    rewarded->Close();
    rewarded->ready = false;
    // This skip leaves level 5, which is loaded by now. It must open and load level 6 although no
    // video can be shown.
    Send(skip);
    FinishLoading();
    EXPECT_FALSE(rewarded->showing());
    EXPECT_EQ(Room()->GetLevelData().id, 6);
    EXPECT_EQ(StoredState(5), 1);
}

TEST_F(LevelFlowTest, TheLastPlayableLevelsCorridorShowsLastLevelAndKeepsTheRoom) {
    MakeProgress(3, 3);
    EnterLevel(3);
    LevelController* last = Room();
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->GetLevelData().id, 3);
    SolveRoom();
    EXPECT_EQ(StoredState(3), 2);
    // The list holds three levels, yet completing the third opens a fourth. If levels are added
    // later, that stored state already lets the player go on.
    EXPECT_EQ(StoredState(4), 1) << "the record beyond the list still writes its key";

    TapCorridor();
    EXPECT_EQ(ui->dialog, "LastLevel");
    // The single call is from entering level 3. The corridor tap must show the dialog without
    // closing the gates, as no load follows.
    EXPECT_EQ(ui->Count("CloseGates"), 1);
    RunFor(0.5f);
    EXPECT_EQ(Room(), last) << "the finished room stays loaded";
    EXPECT_EQ(RoomsInWorld(), 1);

    // Every playable level reached: Continue says so too, and loads nothing.
    EXPECT_EQ(manager->GetLevelToPlay(), nullptr);
    // The dialog name is left over from the corridor tap. Clearing it makes sure the next check
    // sees a dialog that Continue itself asked for.
    ui->dialog.clear();
    manager->ContinuePlaying();
    EXPECT_EQ(ui->dialog, "LastLevel");
    EXPECT_FALSE(manager->loading());
}

// The offer depends on the level being loaded and on the rated flag, not on how the load was asked
// for. Continue, a restart, the corridor and a level button are each tried.
TEST_F(LevelFlowTest, TheRatingDialogIsOfferedWhenLevelTenLoadsNotEleven) {
    MakeProgress(12, 10);
    ContinueAndEnter();
    EXPECT_EQ(ui->Names(), (std::vector<std::string>{"CloseGates", "HideDialogInstantly", "ResetInventory", "ShowGameScreen",
                                                     "UnlockGates", "ShowRateDialog", "OpenGates"}));

    Game::RestartLevelEvent restart;  // the pause dialog's Restart: offered again while not answered
    Send(restart);
    FinishLoading();
    EXPECT_EQ(Room()->GetLevelData().id, 10);
    EXPECT_EQ(ui->Count("ShowRateDialog"), 2);
    EXPECT_EQ(RoomsInWorld(), 1);

    // The restarted room is loaded, but its gates open a second later. The run lets that pass
    // before the room is solved.
    RunFor(1.0f);
    SolveRoom();
    TapCorridor();
    FinishLoading();
    EXPECT_EQ(Room()->GetLevelData().id, 11);
    EXPECT_EQ(ui->Count("ShowRateDialog"), 2) << "no offer at level 11";

    // Once rated, level 10 never offers it again.
    manager->GetPreferencesData().rated = true;
    Game::LoadLevelEvent replay;  // a level button
    // The list counts from zero, so index 9 is level 10.
    replay.level = manager->levels[9];
    Send(replay);
    FinishLoading();
    EXPECT_EQ(Room()->GetLevelData().id, 10);
    EXPECT_EQ(ui->Count("ShowRateDialog"), 2);
}

// Each case fails at a different point: a room without its controller, a file that is not there,
// and a file that cannot be read as a room. The player must see the same sequence in all three.
TEST_F(LevelFlowTest, ARoomThatCannotBePlayedLeadsBackToTheMenu) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {BARE_ROOM, "LevelController component is required!"},
        {"levels/no_such_room.json", "could not be loaded"},
        {"levels/damaged_room.json", "levels/damaged_room.json: /components/0/fields/type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        ui->calls.clear();
        analytics->events.clear();
        // The counter is carried from one case to the next, so it is compared with its value
        // before the load and not with a fixed number.
        const int shown = ads->showAdsEventsCounter();
        MakeManager({LevelSetup{c.path}, LevelSetup{}});

        manager->ContinuePlaying();
        FinishLoading();
        // A tenth of a second is enough here because the gates open on the menu without the one
        // second wait that a playable room gets.
        RunFor(0.1f);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(Room(), nullptr);
        EXPECT_EQ(RoomsInWorld(), 0);
        EXPECT_EQ(world.Find("BareRoom(Clone)"), nullptr) << "the broken room is not left behind the gates";
        // The player sees the gates close, then open again on the menu with a word of why.
        EXPECT_EQ(ui->Names(), (std::vector<std::string>{"CloseGates", "HideDialogInstantly", "ResetInventory",
                                                         "ShowMenuScreen", "UnlockGates", "OpenGates",
                                                         "ShowMessage MessageRoomNotLoaded"}));
        EXPECT_EQ(ui->screen, "Menu");
        EXPECT_FALSE(ui->gatesClosed);
        EXPECT_TRUE(analytics->events.empty()) << "the level never started";
        EXPECT_EQ(ads->showAdsEventsCounter(), shown);
        EXPECT_EQ(manager->GetLevelData(1).state, State::Opened);
        // Level 2 exists in the list so that this check means something: a failed load must not
        // open the next level.
        EXPECT_EQ(StoredState(2), -1);

        // The next case makes a manager of its own, so this one has to go first. The frame after
        // it lets the destruction take effect.
        world.Destroy(&manager->gameObject());
        Frame();
    }
}

TEST_F(LevelFlowTest, WithoutPlayableLevelsNothingIsEverLoaded) {
    MakeManager({}, 0);  // what the game ships until its rooms land
    EXPECT_EQ(manager->GetLevelToPlay(), nullptr);
    EXPECT_EQ(manager->GetLevelsTotal(), 0);
    manager->ContinuePlaying();
    EXPECT_EQ(ui->dialog, "LastLevel");

    Game::LoadLevelEvent unknown;  // a level the list does not have
    // Records can be asked for beyond the end of the list. This one has an id but no room path, so
    // the load is refused with a log line.
    unknown.level = manager->GetLevelData(1);
    Send(unknown);
    Game::CompleteLevelEvent corridor;
    Send(corridor);
    Game::SkipLevelEvent skip;
    Send(skip);
    Game::RestartLevelEvent restart;
    Send(restart);
    // Called directly, as a room's puzzle would do. With no room loaded it must log and return,
    // leaving levels 1 and 2 without stored states.
    manager->CompleteLevel();
    RunFor(0.5f);
    EXPECT_TRUE(log.Contains("Level 001 has no room to load"));
    EXPECT_TRUE(log.Contains("Can't complete level (not loaded)"));
    EXPECT_EQ(ui->Count("CloseGates"), 0);
    EXPECT_FALSE(manager->loading());
    EXPECT_EQ(StoredState(1), -1);
    EXPECT_EQ(StoredState(2), -1);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(LevelFlowTest, TooFewLevelsShortenThePlayableList) {
    // Three rooms are given but five levels are claimed to be playable. The limit drops from 5 to
    // 3, so level 3 is the last real one and level 4 is an empty, Closed record.
    MakeManager(std::vector<LevelSetup>(3), 5);
    EXPECT_TRUE(log.Contains("Max level id can't be more than levels count"));
    EXPECT_EQ(manager->maxLevelId, 3);
    EXPECT_EQ(manager->GetLevelData(3).id, 3);
    const LevelData beyond = manager->GetLevelData(4);
    EXPECT_EQ(beyond.id, 4);
    EXPECT_EQ(beyond.state, State::Closed);
    EXPECT_TRUE(beyond.path.empty());
    EXPECT_EQ(manager->GetLevelsTotal(), 3);
}

TEST_F(LevelFlowTest, LeavingToTheMenuClosesTheRoomAndReleasesItsSounds) {
    engine::AudioSettings settings;
    settings.backend = engine::AudioBackend::Null;
    world.GetSystem<engine::AudioSystem>().Configure(settings);
    auto clip = [](double hz) { return audio_test::SineClip(hz, 0.5); };
    // The source count and the sound list are filled in between the begin and end calls, so they
    // are in place when the object's construction is completed.
    world.BeginConstruction();
    engine::GameObject& audioObject = world.CreateObject("AudioManager");
    auto& audio = audioObject.AddComponent<Game::Managers::AudioManager>();
    audio.initialSourcesCount = 4;
    audio.sounds = {{"UIMainTheme", clip(220), true}, {"UIGameTheme", clip(330), true}, {"OpenDoors", clip(440), false}};
    world.EndConstruction(&audioObject);

    MakeProgress(4, 2);
    ContinueAndEnter();
    LevelController* room = Room();
    ASSERT_NE(room, nullptr);
    // Kept in a variable because the clip is recognised later by its identity: three different
    // clips share the name "OpenDoors", one in the manager and two in the room.
    auto roomDoors = clip(660);
    room->sounds = {{"OpenDoors", roomDoors, false}, {"OpenDoors", clip(880), false}, {"Hum", clip(110), false}};
    EXPECT_EQ(audio.currentRoom(), room);

    auto* hum = audio.PlaySound("Hum", true, 1.0f);
    ASSERT_NE(hum, nullptr);
    TapLock();  // the lock plays "OpenDoors": the room's own, the first of that name
    bool roomClipPlayed = false;
    // Looks through every sound controller, since the test does not know which one took the sound.
    // A controller may have no data, hence the null check.
    for (const auto& controller : audio.soundControllers())
        if (controller->data() && controller->data()->clip.shared() == roomDoors) roomClipPlayed = true;
    EXPECT_TRUE(roomClipPlayed);
    RunFor(LevelController::DOOR_OPEN_DELAY + LevelController::DOOR_OPEN_TIME + 0.1f);

    Game::LeaveLevelEvent leave;  // the pause dialog's Menu
    Send(leave);
    EXPECT_EQ(ui->screen, "Menu");
    // The manager lets go of the room at once, but the object stays in the world until the next
    // frame. That is why the count of rooms is checked after the frame below.
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(hum->GetState(), Game::Managers::AudioManager::SoundController::State::Idle) << "room sounds released";
    EXPECT_EQ(audio.mainThemeController()->GetState(), Game::Managers::AudioManager::SoundController::State::Busy);
    Frame();
    EXPECT_EQ(RoomsInWorld(), 0);
    EXPECT_EQ(audio.currentRoom(), nullptr);
    EXPECT_EQ(StoredState(2), 2) << "the progress made stays";
    EXPECT_EQ(LevelToPlay(), 3);
}

// The later request must win. Both loads get under way, and the first must leave neither a room
// nor a "started" event behind.
TEST_F(LevelFlowTest, OnlyOneRoomComesOutOfTwoLoadsAskedForAtOnce) {
    // With no interface in the world the gates count as closed at once, so both loads get under way.
    world.GetSystem<Game::Managers::LevelFlowUI>().Install(nullptr);
    MakeProgress(4, 4, {{2, MAYA_ROOM}});
    Game::LoadLevelEvent first;
    first.level = manager->levels[0];
    Game::LoadLevelEvent second;
    second.level = manager->levels[1];
    Send(first);
    Send(second);
    FinishLoading();
    // Runs past the one second gate delay, so that a late room from the first load would have had
    // time to appear.
    RunFor(1.1f);
    EXPECT_EQ(RoomsInWorld(), 1);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->GetLevelData().id, 2);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_002_started"});
}

}  // namespace
}  // namespace level_flow_test
