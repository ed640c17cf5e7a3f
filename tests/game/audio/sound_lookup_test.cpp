// Finding sounds by name (the room's list before the manager's), the ways of playing one, and the
// manager singleton.
#include <gtest/gtest.h>

#include "audio_manager_fixture.hpp"

namespace audio_manager_test {
namespace {

// Requests sounds by name and checks which clip lands on the returned controller. The current
// room's list is searched first, then the manager's own; a hit takes a controller from the pool
// and binds the clip, a miss returns null and leaves the pool as it was. PerformSoundController
// stops at binding, while PlaySound and PlayUniqueSound also start the source. Tests run a frame
// first where the two themes should already hold their controllers.
class SoundLookupTest : public AudioManagerTest {};

TEST_F(SoundLookupTest, RoomListIsSearchedBeforeTheManagersAndAMissingNamePlaysNothing) {
    auto roomClick = Clip(0.1, 1000);
    auto roomOnly = Clip(0.1, 1100);
    auto secondClick = Clip(0.1, 1200);
    AudioManager& manager = MakeManager();
    manager.sounds.push_back({"Click", secondClick, false});  // a later duplicate is never used
    Frames(1);
    FakeRoom& room =
        MakeRoom({{"Click", roomClick, false}, {"Unlock", roomOnly, false}, {"Click", secondClick, false}});

    struct Case {
        const char* name;
        bool roomLoaded;
        std::shared_ptr<engine::AudioClip> expected;  // null: nothing is bound
    };
    const std::vector<Case> cases = {
        {"Click", true, roomClick},  // the room overrides the manager, first entry of the room
        {"Unlock", true, roomOnly},
        {"Loop", true, loop},  // not in the room: the manager's
        {"click", true, nullptr},  // names compare exactly
        {"Nothing", true, nullptr},
        {"", true, nullptr},
        {"Click", false, click},  // after the room has closed: the manager's own
        {"Unlock", false, nullptr},
    };
    // The cases without the room stand last in the table: the room is destroyed once, when the
    // first of them is reached, and is not made again. A room case placed after them would get the
    // manager's clip.
    bool roomAlive = true;
    manager.SetCurrentRoom(&room);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.roomLoaded ? " with the room" : " without the room"));
        if (!c.roomLoaded && roomAlive) {
            world.Destroy(&room.gameObject());
            // Destruction happens at the end of the frame, so the room is gone only after this
            // step. The room reference must not be used from here on.
            Frames(1);
            roomAlive = false;
        }
        // The states are copied before the request, because a missing name must not leave a
        // controller taken.
        std::vector<Controller::State> before;
        for (auto& controller : manager.soundControllers()) before.push_back(controller->GetState());
        const size_t poolSize = manager.soundControllers().size();

        Controller* controller = manager.PerformSoundController(c.name);
        if (!c.expected) {
            EXPECT_EQ(controller, nullptr);
            EXPECT_EQ(manager.PlaySound(c.name, true, 1.0f), nullptr);
            // Ends the test if the pool grew, which also keeps the index into before within range.
            ASSERT_EQ(manager.soundControllers().size(), poolSize);
            for (size_t i = 0; i < poolSize; ++i) EXPECT_EQ(manager.soundControllers()[i]->GetState(), before[i]);
            continue;
        }
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetState(), Controller::State::Busy);
        EXPECT_EQ(controller->GetName(), c.name);
        EXPECT_EQ(SourceOf(controller).clip(), c.expected);
        EXPECT_FALSE(SourceOf(controller).isPlaying());  // bound, not started
        controller->Reset();
    }
}

TEST_F(SoundLookupTest, EachWayOfPlayingSetsLoopVolumeAndPitch) {
    AudioManager& manager = MakeManager();
    Frames(1);
    struct Case {
        const char* what;
        // Kept as a function so that the sound starts inside the loop, after the previous case has
        // reset its controller. Playing while the table is built would hold three controllers at
        // once.
        std::function<Controller*()> play;
        bool loop;
        float volume, pitch;
    };
    const std::vector<Case> cases = {
        {"once", [&] { return manager.PlaySound("Loop"); }, false, 1.0f, 1.0f},
        {"looping", [&] { return manager.PlaySound("Loop", true, 0.4f); }, true, 0.4f, 1.0f},
        {"volume and pitch", [&] { return manager.PlaySound("Loop", 0.3f, 1.5f); }, false, 0.3f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controller* controller = c.play();
        ASSERT_NE(controller, nullptr);
        engine::AudioSource& source = SourceOf(controller);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.loop(), c.loop);
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
        EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
        controller->Reset();
    }

    // Random volume and pitch in 0.6..1.0, never looping, and not the same every time.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20; ++i) {
        Controller* controller = manager.PlayUniqueSound("Click");
        ASSERT_NE(controller, nullptr);
        engine::AudioSource& source = SourceOf(controller);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_FALSE(source.loop());
        // Volume and pitch share one range, so twenty sounds give forty values. A sound at volume
        // 0.7 and pitch 0.9 moves lowest to 0.7 and highest to 0.9, a spread of 0.2, which is
        // enough for the check after the loop.
        for (float v : {source.volume(), source.pitch()}) {
            EXPECT_GE(v, 0.6f);
            EXPECT_LE(v, 1.0f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        controller->Reset();
    }
    EXPECT_GT(highest - lowest, 0.1f);
    EXPECT_EQ(manager.PlayUniqueSound("Nothing"), nullptr);
}

TEST_F(SoundLookupTest, FirstManagerStaysTheInstanceAndHandlesOutliveNothing) {
    AudioManager& first = MakeManager();
    AudioManager& second = MakeManager();
    EXPECT_EQ(AudioManager::Instance(), &first);
    Frames(1);
    // The sound belongs to the second manager, the last to be destroyed, so the handle is checked
    // once its own manager has gone.
    engine::Weak<Controller> held = second.PlaySound("Loop", true, 1.0f);
    ASSERT_TRUE(held);

    world.Destroy(&first.gameObject());
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), &second);  // found in the scene once the first is gone
    world.Destroy(&second.gameObject());
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_FALSE(held);  // a caller's handle reads empty instead of dangling
}

TEST_F(SoundLookupTest, ARoomWithoutASoundListIsRefusedWithAnError) {
    AudioManager& manager = MakeManager();
    // An AudioSource is a component without a sound list; its object's name is what the error has
    // to mention.
    auto& notARoom = world.CreateObject("Level002").AddComponent<engine::AudioSource>();
    engine::LogCapture log(engine::LogLevel::Error);
    manager.SetCurrentRoom(&notARoom);
    EXPECT_TRUE(log.Contains("Level002"));
    EXPECT_EQ(manager.currentRoom(), nullptr);
    // The refused room leaves nothing to search but the manager's own list, and the lookup works
    // before any frame has run.
    Controller* controller = manager.PerformSoundController("Click");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(SourceOf(controller).clip(), click);
}

}  // namespace
}  // namespace audio_manager_test
