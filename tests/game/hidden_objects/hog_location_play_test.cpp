// Playing the test location through the manager: loading behind the gates, finds and misses from
// injected taps on the colliders, markers, hints, the end of a search in a location and in a door
// level, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "game/hidden_objects/hog_background.hpp"
#include "game/hidden_objects/hog_cross.hpp"
#include "game/hidden_objects/hog_hint.hpp"
#include "hog_fixture.hpp"

namespace hog_test {
namespace {

using Game::HOG::HogCross;
using Game::HOG::HogHint;

// Tests that play the fixture's location with taps sent through the input system. The helpers
// choose objects from the controller's current lists, so no test relies on a particular object
// being listed first. Tests check two things after each step: the controller's state, and the
// ordered requests in the links' call list.
class HogPlayTest : public HogWorldTest {
protected:
    // The first listed object that has not been found yet.
    static HOGObject* NextSought(const HOGController& controller) {
        // A found object stays in the searchable list while its pick animation runs, so being
        // listed is not enough; IsFound filters out those that are already fading.
        for (HOGObject* o : controller.searchableObjects())
            if (!controller.IsFound(*o)) return o;
        return nullptr;
    }
    // An object of the picture that is never findable.
    static HOGObject* Decoy(const HOGController& controller) {
        // Both lists are kept in locals so that begin and end in the searches below belong to the
        // same container.
        auto listed = controller.searchableObjects();
        auto queued = controller.queuedObjects();
        // An object already found and unlinked is in neither list and could be taken for a decoy,
        // so ask for the decoy before the first find.
        for (const auto& entry : controller.objects) {
            HOGObject* o = entry.Get();
            if (std::find(listed.begin(), listed.end(), o) == listed.end() &&
                std::find(queued.begin(), queued.end(), o) == queued.end())
                return o;
        }
        return nullptr;
    }
    // Finds every object still sought, each animation played out, without a miss.
    void FindAll(HOGController& controller) {
        // The guard leaves room for more than the six finds of the test location and ends the loop
        // if taps stop registering. A failed ASSERT here returns from this helper alone, so
        // callers assert finished() themselves afterwards.
        for (int guard = 0; guard < 10 && !controller.finished(); ++guard) {
            HOGObject* next = NextSought(controller);
            ASSERT_NE(next, nullptr);
            Tap(*next);
            // The next queued object is listed when the pick animation ends. Without this wait
            // three quick taps would leave only fading objects in the list, and NextSought would
            // return null.
            Seconds(HOGObject::PICK_TIME);
        }
    }
    // A point of the background away from every object.
    static constexpr engine::Vec3 BARE{4.5f, -6.0f, 0};
};

TEST_F(HogPlayTest, ALocationLoadsBehindTheGatesAndWaitsLockedUntilTheyOpen) {
    MakeManager();
    links->holdGates = true;
    // With holdGates set, the recorder keeps the close callback in onClosed instead of running it,
    // so the load stops at its first request.
    manager->LoadLocation(LocationType::Maya);
    EXPECT_EQ(links->calls, (std::vector<std::string>{"CloseGates"}));
    Frames(10);
    EXPECT_EQ(world.Find("TestLocation(Clone)"), nullptr) << "nothing is placed before the gates are closed";
    {
        prefs_test::QuietLog quiet;
        engine::LogCapture log;
        // The second request is refused while the first still waits for the gates: it logs, and
        // the CloseGates count below stays at one.
        manager->LoadLocation(LocationType::Maya);
        EXPECT_TRUE(log.Contains("while another one is loading"));
    }
    EXPECT_EQ(links->Count("CloseGates"), 1);

    // Running the held callback by hand stands for the gates having closed; only then does the
    // load go on and place the location.
    links->onClosed();
    WaitForLoad();
    engine::GameObject* root = world.Find("TestLocation(Clone)");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), (engine::Vec3{0, 1.4f, 0}));
    HOGController* controller = manager->currentLocationController();
    ASSERT_EQ(controller, root->GetComponent<HOGController>());
    // The screen is switched before the gates are asked to open. UnlockGates is recorded here but
    // its callback is held, so the message is requested without waiting for the gates.
    EXPECT_EQ(links->calls, (std::vector<std::string>{"CloseGates", "HideDialogAtOnce", "ShowHogScreen", "UnlockGates",
                                                      "ShowMessage Get ready! 2.1"}));

    // Behind the closed gates the manager stays locked and the game paused, however long it takes.
    Seconds(2.0f);
    EXPECT_TRUE(manager->Locked());
    EXPECT_TRUE(controller->paused());
    EXPECT_EQ(controller->playTime(), 0.0f);
    EXPECT_EQ(controller->searchableObjects().size(), 3u) << "the first objects are listed meanwhile";

    // The manager's lock is released inside the callback given to UnlockGates. Play time is
    // measured from the Continue call that follows.
    links->onOpened();
    EXPECT_FALSE(manager->Locked());
    manager->Continue();  // what the message dialog does when its count reaches zero
    EXPECT_FALSE(controller->paused());
    Seconds(1.0f);
    // Seconds(1.0f) steps 60 or 61 frames, depending on how the division rounds, so the clock may
    // be a frame over; two frames of tolerance cover that.
    EXPECT_NEAR(controller->playTime(), 1.0f, 2 * FRAME);

    manager->Pause();
    EXPECT_TRUE(controller->paused());
    EXPECT_EQ(links->calls.back(), "ShowPauseDialog");
    // The later comparison is exact because a paused controller adds nothing to its play time, not
    // even a rounding error.
    const float pausedAt = controller->playTime();
    Seconds(1.0f);
    EXPECT_EQ(controller->playTime(), pausedAt) << "the level timer stands still during the pause";
}

TEST_F(HogPlayTest, WithTheGamesOwnLinksTheSearchStartsAtOnce) {
    // Until the gates and the message dialog are in, a location opens and runs straight away.
    world.GetSystem<Game::HOG::HOGLinks>().Replace(nullptr);
    // From here on the fixture's links pointer must not be used: the recorder it pointed to
    // belonged to the system whose links were just replaced.
    MakeManager();
    // Passing false keeps PlayMaya from calling Continue, so an unpaused controller below means
    // that the links' own ShowMessage started the search.
    HOGController& controller = PlayMaya(false);
    EXPECT_FALSE(manager->Locked());
    EXPECT_FALSE(controller.paused());
    Tap(*controller.searchableObjects().front());
    EXPECT_EQ(controller.score(), 100);

    // Behind gates that are still closed, the message waits for them to open.
    manager->Lock();
    // Lock and pause are set by hand to recreate the moment when the message is requested behind
    // closed gates. Half a second of frames must not end the pause; one frame after Unlock must.
    controller.Pause();
    Game::HOG::HOGLinks::Of(world).ShowMessage("Get ready!", HOGManager::MESSAGE_TIME);
    Frames(30);
    EXPECT_TRUE(controller.paused());
    manager->Unlock();
    Frames(1);
    EXPECT_FALSE(controller.paused());
}

TEST_F(HogPlayTest, ALocationThatCannotBePlayedLeavesTheScreenAsItWas) {
    prefs_test::QuietLog quiet;
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"templates/no_such_location.json", "did not load"},
        {"templates/no_controller.json", "has no HOGController on its root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The manager is null in the first round. In the second, the previous one is destroyed
        // first so that the world does not hold two managers.
        if (manager) world.DestroyImmediate(&manager->gameObject());
        MakeManager(c.path);
        links->calls.clear();
        engine::LogCapture log;
        manager->LoadLocation(LocationType::Maya);
        WaitForLoad();
        Frames(1);
        EXPECT_FALSE(manager->loading());
        EXPECT_TRUE(log.Contains(c.logged)) << ::testing::PrintToString(log.Lines());
        // The gates close and open again around the failed load, but neither ShowHogScreen nor
        // ShowMessage is requested, so the player returns to the screen that was there before.
        EXPECT_EQ(links->calls, (std::vector<std::string>{"CloseGates", "HideDialogAtOnce", "UnlockGates"}));
        EXPECT_EQ(manager->currentLocationController(), nullptr);
        // A template that loads but has no controller on its root must not leave its instance
        // behind in the world.
        EXPECT_EQ(world.Find("NotALocation(Clone)"), nullptr);
    }
}

TEST_F(HogPlayTest, TapsFindListedObjectsAndMissEverywhereElse) {
    MakeManager();
    HOGController& controller = PlayMaya();
    ASSERT_EQ(controller.searchableObjects().size(), 3u);
    ASSERT_EQ(controller.queuedObjects().size(), 3u);
    // Count matches only at the start of an entry, so "Unlink ..." lines are not counted as links.
    EXPECT_EQ(links->Count("Link "), 3);
    HOGObject* decoy = Decoy(controller);
    ASSERT_NE(decoy, nullptr);
    EXPECT_FALSE(decoy->tappable());

    HOGObject* first = NextSought(controller);
    const std::string firstName = first->gameObject().name();
    Tap(*first);
    // A find raises the multiplier by one and then adds 100 times its value: from 0 to 1 gives 100
    // here, and the next find in a row would give 200. A miss puts it back to 0 and takes no
    // points.
    EXPECT_EQ(controller.score(), 100);
    EXPECT_EQ(controller.scoreMultiplier(), 1);
    EXPECT_EQ(Playing("HogPickup"), 1);
    EXPECT_EQ(first->transform().localPosition().z, HOGObject::PICK_Z) << "drawn in front while it goes";
    EXPECT_EQ(links->calls.back(), "Fade " + firstName);

    // While it fades it stays listed and nothing new is listed. Its collider is off, so a second
    // tap on it lands on the picture: a miss, marked where it landed, and no second find.
    const engine::Vec3 firstAt = first->transform().position();
    Tap(*first);
    EXPECT_EQ(controller.score(), 100);
    EXPECT_EQ(controller.scoreMultiplier(), 0);
    EXPECT_EQ(Playing("HogMiss"), 1);
    HogCross* marker = controller.crosses()[0].Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->shown());
    // x and y have gone from world to screen and back, so they get a tolerance; z is set from a
    // constant and must match exactly.
    EXPECT_NEAR(marker->transform().position().x, firstAt.x, 0.02f);
    EXPECT_NEAR(marker->transform().position().y, firstAt.y, 0.02f);
    EXPECT_EQ(marker->transform().position().z, HOGController::MARKER_Z);
    Seconds(HOGObject::PICK_TIME / 2);
    EXPECT_TRUE(marker->shown()) << "shown while its animation plays";
    EXPECT_EQ(links->Count("Link "), 3);
    EXPECT_EQ(controller.searchableObjects().size(), 3u);
    // The second half wait, together with the frames stepped by the taps, carries both the pick
    // and the marker, which started one tap later, past their ends.
    Seconds(HOGObject::PICK_TIME / 2);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(links->Has("Unlink " + firstName));
    // The call list is not cleared during this test, so the count is cumulative: three links at
    // the start plus one for the object that moved up from the queue.
    EXPECT_EQ(links->Count("Link "), 4) << "the next queued object takes the free place";
    EXPECT_EQ(controller.searchableObjects().size(), 3u);
    EXPECT_EQ(controller.queuedObjects().size(), 2u);
    EXPECT_FALSE(marker->shown()) << "the marker hides once its animation has played";

    // A decoy is never findable: a miss too, on the next marker.
    Tap(*decoy);
    EXPECT_EQ(Playing("HogMiss"), 2);
    EXPECT_TRUE(controller.crosses()[1]->shown());
    EXPECT_NEAR(controller.crosses()[1]->transform().position().x, decoy->transform().position().x, 0.02f);

    Tap(*NextSought(controller));
    EXPECT_EQ(controller.score(), 200) << "find, miss, find: the miss reset the multiplier";
    Seconds(HOGObject::PICK_TIME);

    // Ten markers in turn: eight more misses bring the index round, and the eleventh miss lands on
    // the first marker again.
    const engine::Vec3 bare = BARE + engine::Vec3{0, 1.4f, 0};
    // Two misses have used markers 0 and 1, so the index is 2; eight more take it to 10, which
    // wraps to 0. Each tap lands 0.1 higher than the last, from y = -4.6 to -3.9.
    for (int i = 0; i < 8; ++i) TapWorld(bare + engine::Vec3{0, 0.1f * static_cast<float>(i), 0});
    EXPECT_EQ(controller.crossIndex(), 0);
    TapWorld(bare + engine::Vec3{-1, 0, 0});
    EXPECT_NEAR(controller.crosses()[0]->transform().position().x, bare.x - 1, 0.02f);
    EXPECT_EQ(controller.crossIndex(), 1);
    // One miss on the fading object, one on the decoy, eight in the loop and one more make eleven.
    // Playing counts sounds still running, so it serves as a total only while the whole test
    // simulates less than the 30 s of a clip.
    EXPECT_EQ(Playing("HogMiss"), 11);
    EXPECT_EQ(controller.score(), 200);
}

TEST_F(HogPlayTest, TheLastPickAwardsTheLocationSavesItAndAnnouncesIt) {
    prefs_test::TempFolder folder;
    auto& store = world.GetSystem<engine::Preferences>();
    store.Open(folder.path());
    // The stored score must be in place before MakeManager, because the manager reads the saved
    // scores while it is being created.
    store.SetInt("HOGLocationMaya.Score", 250);
    MakeManager();
    ASSERT_EQ(manager->GetDataByType(LocationType::Maya)->score, 250);

    struct Listener : engine::Component {
        std::vector<Game::HOGLocationCompletedEvent> seen;
        // The event is copied so that its values can be checked after the dispatch is over.
        void On(Game::HOGLocationCompletedEvent& e) { seen.push_back(e); }
    };
    auto& listener = world.CreateObject("Listener").AddComponent<Listener>();
    Game::Managers::EventsManager::Instance()->AddListener(&listener, &Listener::On);

    HOGController& controller = PlayMaya();
    FindAll(controller);
    ASSERT_TRUE(controller.finished());
    EXPECT_EQ(controller.score(), 2000) << "six finds in a row: 100 + 200 + 300 + 400 + 500 + 500";
    EXPECT_EQ(links->Count("Link "), 6);
    EXPECT_EQ(links->Count("Unlink "), 6);
    EXPECT_EQ(Playing("HogSuccess"), 1);
    EXPECT_FALSE(links->Has("CompleteLevel")) << "a location has no door level to complete";

    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].type, LocationType::Maya);
    EXPECT_EQ(listener.seen[0].searchScore, 2000);
    // The event carries the total as it stood before this search: 250 here, while the manager's
    // record afterwards holds 250 + 2000 = 2250.
    EXPECT_EQ(listener.seen[0].totalScore, 250);
    EXPECT_EQ(manager->GetDataByType(LocationType::Maya)->score, 2250);
    // A second store opened on the same folder sees only what was written to disk, so a value
    // merely set in memory would read as -1 here.
    engine::PreferenceStore onDisk;
    onDisk.Open(folder.path());
    EXPECT_EQ(onDisk.GetInt("HOGLocationMaya.Score", -1), 2250) << "saved and flushed at once";

    // Finished: the picture takes no more misses and a hint has nothing to point at.
    TapWorld(BARE + engine::Vec3{0, 1.4f, 0});
    // Zero covers the whole test, since a miss during FindAll would still be sounding unless its
    // clip had been released.
    EXPECT_EQ(Playing("HogMiss"), 0);
    manager->ShowHint({});
    EXPECT_EQ(Playing("HogHint"), 0);
    ASSERT_NE(controller.hint(), nullptr);
    EXPECT_FALSE(controller.hint()->gameObject().activeSelf());
    const float playTime = controller.playTime();
    Seconds(1.0f);
    EXPECT_EQ(controller.playTime(), playTime) << "the level timer stops with the last find";
    Game::Managers::EventsManager::Instance()->RemoveListener(&listener, &Listener::On);
}

TEST_F(HogPlayTest, ASearchInADoorLevelCompletesTheLevelInstead) {
    MakeManager();
    // The same template is placed directly rather than through the manager, so the search is not
    // the manager's current location and ends as a door level.
    engine::GameObject* room = engine::Instantiate(world, "templates/location.json");
    ASSERT_NE(room, nullptr);
    // The controller lists its first objects in its first frame; before that FindAll would find
    // nothing to tap.
    Frames(1);
    auto& controller = *room->GetComponent<HOGController>();
    EXPECT_FALSE(controller.paused()) << "a door level's search is never paused";
    FindAll(controller);
    ASSERT_TRUE(controller.finished());
    EXPECT_EQ(links->calls.back(), "CompleteLevel");
    EXPECT_EQ(Playing("HogSuccess"), 1);
    // The finds count for the door level alone: the saved location score stays at 0 although the
    // picture is the same.
    EXPECT_EQ(manager->GetDataByType(LocationType::Maya)->score, 0);
}

TEST_F(HogPlayTest, AHintPointsAtAnObjectStillSought) {
    MakeManager();
    HOGController& controller = PlayMaya();
    HOGObject* found = NextSought(controller);
    Tap(*found);  // fading: not worth a hint any more

    // A single hint could miss the fading object by luck, so the request is repeated.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("hint " + std::to_string(round));
        manager->ShowHint({3, 3, -5});
        HogHint* effect = controller.hint();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->gameObject().activeSelf());
        // As soon as ShowHint returns, the effect stands at the chosen object, not at the point
        // passed in.
        const engine::Vec3 at = effect->transform().position();
        auto listed = controller.searchableObjects();
        auto pointed = std::find_if(listed.begin(), listed.end(), [&](HOGObject* o) {
            const engine::Vec3 p = o->transform().position();
            return p.x == at.x && p.y == at.y && at.z == p.z + HOGController::HINT_Z_OFFSET;
        });
        ASSERT_NE(pointed, listed.end());
        EXPECT_NE(*pointed, found);
        // Earlier hint sounds are still running within their 30 s, so each round adds one.
        EXPECT_EQ(Playing("HogHint"), round + 1);
        Seconds(HogHint::TURN_TIME);
        EXPECT_FALSE(effect->gameObject().activeSelf()) << "two turns, then it hides";
        EXPECT_EQ((*pointed)->transform().localScale(), (engine::Vec3{1, 1, 1})) << "the punch ends where it began";
    }
}

TEST_F(HogPlayTest, LeavingOrReplayingTearsTheLocationDown) {
    MakeManager();
    struct Case {
        const char* what;
        bool leave;
        std::vector<std::string> calls;
    };
    // Both cases run in one world, so the second also shows that a location can be loaded again
    // after it was torn down.
    const Case cases[] = {
        {"leave", true, {"UnlinkAll", "ShowMenuScreen"}},
        {"replay", false, {"UnlinkAll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayMaya();
        // This starts a pick animation that is still running when the location is torn down.
        Tap(*NextSought(*manager->currentLocationController()));
        links->calls.clear();
        if (c.leave) {
            Game::LeaveHOGLocationEvent leave;
            Game::Managers::EventsManager::Instance()->TriggerEvent(leave);
        } else {
            manager->ReplayCurrentLocation();
        }
        // Compared before any frame is stepped, so the teardown requests are made within the call
        // itself. Replay leaves out the menu screen and at this point has not asked for the gates
        // to close.
        EXPECT_EQ(links->calls, c.calls);
        EXPECT_EQ(manager->currentLocationController(), nullptr);
        // Long enough for the interrupted pick to have ended; had it survived, it would have
        // recorded an "Unlink" by now.
        Seconds(HOGObject::PICK_TIME);
        EXPECT_EQ(world.Find("TestLocation(Clone)"), nullptr);
        EXPECT_EQ(links->Count("Unlink "), 0) << "a pick animation dies with its location";
        // The pickup clip lasts far longer than this wait, so zero means that it was stopped
        // rather than played out.
        EXPECT_EQ(Playing("HogPickup"), 0) << "the location's sounds are released";
    }
}

}  // namespace
}  // namespace hog_test
