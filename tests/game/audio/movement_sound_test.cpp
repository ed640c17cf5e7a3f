// Movement-driven sounds: the volume follows the reported speed, the pitch is raised, and the
// controller is held until its object lets go of it.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_manager_fixture.hpp"

namespace audio_manager_test {
namespace {

class MovementSoundTest : public AudioManagerTest {
protected:
    // The way a draggable object takes its sound before its first frame.
    Controller* TakeMovementSound(AudioManager& manager) {
        Controller* controller = manager.PerformSoundController("Drag");
        EXPECT_NE(controller, nullptr);
        controller->SetPlayOnMove(true);
        return controller;
    }
};

TEST_F(MovementSoundTest, OneReportIsApproachedAtTwiceTheFrameTime) {
    // Speed reported once; the volume after n frames is n * 2/60 of the way there, at most 1.
    struct Case {
        float speed;
        int frames;
        float volume;
    };
    const std::vector<Case> cases = {
        {0.6f, 6, 0.12f}, {0.6f, 12, 0.24f}, {3.0f, 6, 0.6f}, {3.0f, 12, 1.0f}, {10.0f, 3, 1.0f}, {-2.0f, 3, 0.0f},
    };
    AudioManager& manager = MakeManager(3);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " after " + std::to_string(c.frames) + " frames");
        Controller* controller = TakeMovementSound(manager);
        controller->SetMoveSpeed(c.speed);
        Frames(c.frames);
        engine::AudioSource& source = SourceOf(controller);
        EXPECT_NEAR(source.volume(), c.volume, 1e-3f);
        EXPECT_FLOAT_EQ(source.pitch(), Controller::MOVE_PITCH);
        EXPECT_EQ(controller->GetState(), Controller::State::Busy);
        controller->Reset();
    }
}

TEST_F(MovementSoundTest, SteadyDraggingHoldsTheVolumeAndReleasingDecaysIt) {
    AudioManager& manager = MakeManager(3);
    Frames(1);
    Controller* controller = TakeMovementSound(manager);
    engine::AudioSource& source = SourceOf(controller);
    for (int i = 0; i < 180; ++i) {  // three seconds of drag steps at the same speed
        controller->SetMoveSpeed(0.5f);
        Frames(1);
    }
    EXPECT_NEAR(source.volume(), 0.5f, 0.005f);
    EXPECT_TRUE(source.isPlaying());  // restarted whenever the clip runs out

    controller->SetMoveSpeed(0);  // pointer up
    Frames(8);                    // about 0.125 s: roughly half
    EXPECT_NEAR(source.volume(), 0.25f, 0.03f);
    Frames(22);  // half a second after the release
    EXPECT_GT(source.volume(), 0.0f);
    EXPECT_LT(source.volume(), 0.05f);
    // Still held: the object keeps its controller while it lives.
    Frames(60 * 30);
    EXPECT_EQ(controller->GetState(), Controller::State::Busy);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(MovementSoundTest, AnObjectThatLetsGoGetsItsControllerBackOnceSilent) {
    AudioManager& manager = MakeManager(3);
    Frames(1);

    // Never moved: released within two frames.
    Controller* still = TakeMovementSound(manager);
    still->SetMoveSpeed(0);
    still->ResetOnMoveComplete();
    Frames(2);
    EXPECT_EQ(still->GetState(), Controller::State::Idle);

    // Disabled while still sounding: fades out first, then goes back to the pool.
    Controller* moved = TakeMovementSound(manager);
    moved->SetMoveSpeed(0.8f);
    Frames(10);
    moved->SetMoveSpeed(0);
    moved->ResetOnMoveComplete();
    Frames(60);
    EXPECT_EQ(moved->GetState(), Controller::State::Busy);
    int frames = 0;
    while (moved->GetState() == Controller::State::Busy && frames < 60 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(moved->GetState(), Controller::State::Idle);
    EXPECT_FALSE(moved->playOnMove());
    EXPECT_FALSE(SourceOf(moved).isPlaying());
}

TEST_F(MovementSoundTest, AReusedControllerStartsSilentAndBadSpeedsAreRefused) {
    AudioManager& manager = MakeManager(3);
    Frames(1);
    Controller* first = TakeMovementSound(manager);
    first->SetMoveSpeed(2.0f);
    Frames(10);
    ASSERT_GT(SourceOf(first).volume(), 0.5f);
    manager.UnlinkUnusedSounds();  // the room closes mid-drag

    Controller* next = TakeMovementSound(manager);  // an object of the next room, not moved yet
    ASSERT_EQ(next, first);
    Frames(1);
    EXPECT_FLOAT_EQ(SourceOf(next).volume(), 0.0f);

    engine::LogCapture log(engine::LogLevel::Warning);
    next->SetMoveSpeed(std::nanf(""));
    next->SetMoveSpeed(INFINITY);
    Frames(3);
    EXPECT_EQ(log.Count("move speed must be a number"), 2u);
    EXPECT_FLOAT_EQ(SourceOf(next).volume(), 0.0f);
}

}  // namespace
}  // namespace audio_manager_test
