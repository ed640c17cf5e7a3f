// The room root and its corridor on their own: door timing, corridor placement, room sounds, the
// shake's resting place, and the corridor's single tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/progression/corridor.hpp"
#include "game/progression/level_controller.hpp"
#include "game/progression/level_events.hpp"

using Game::Corridor;
using Game::LevelController;

namespace {

// Steps a small world at a fixed 60 frames a second, so times can be checked by counting frames:
// 120 frames are the 2 s an opening takes. The fixture builds a room with two door leaves, a
// camera for taps and an event bus on which it counts completed visits. A corridor is handed to
// the room by SetCorridor, stays disabled while the doors are shut, and becomes tappable through
// Open or a direct Enable. A tap on it then comes back as a CompleteLevelEvent.
constexpr float FRAME = 1.0f / 60.0f;

class LevelControllerTest : public ::testing::Test {
protected:
    // The room sits at y = 1.4 while its leaves are placed locally at x = -0.55 and 0.55, so the
    // door checks below read local positions. The leaves are assigned by hand, as no template
    // builds this room.
    LevelControllerTest() {
        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
        engine::GameObject& bus = world.CreateObject("EventsManager");
        events = &bus.AddComponent<Game::Managers::EventsManager>();
        events->AddListener(this, &LevelControllerTest::OnCompleted);

        engine::GameObject& root = world.CreateObject("Room");
        root.transform().SetPosition({0, 1.4f, 0});
        room = &root.AddComponent<LevelController>();
        engine::GameObject& left = world.CreateObject("Left", &root.transform());
        left.transform().SetLocalPosition({-0.55f, 0, 0});
        engine::GameObject& right = world.CreateObject("Right", &root.transform());
        right.transform().SetLocalPosition({0.55f, 0, 0});
        room->doorLeft = &left.transform();
        room->doorRight = &right.transform();
    }

    // The game's Egypt corridor.
    Corridor& PlaceCorridor(const LevelController::PortalTransformData* portal) {
        // A null `portal` is a valid argument and selects the room's fallback placement.
        engine::GameObject* passage = engine::Instantiate(world, "templates/corridors/egypt.json");
        EXPECT_NE(passage, nullptr);
        Corridor* corridor = passage ? passage->GetComponent<Corridor>() : nullptr;
        EXPECT_NE(corridor, nullptr);
        room->SetCorridor(corridor, portal);
        return *corridor;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
    // Goes through the main camera to screen coordinates, as a real touch would arrive. Press and
    // release are both queued before the single step, so one frame sees the complete tap.
    void Tap(engine::Vec3 at) {
        engine::Vec2 screen = engine::Camera::Main(world)->WorldToScreenPoint(at).XY();
        auto& input = world.GetSystem<engine::InputSystem>();
        input.InjectPointerDown(screen);
        input.InjectPointerUp(screen);
        world.Step(FRAME);
    }
    void OnCompleted(Game::CompleteLevelEvent&) { ++completions; }

    engine::World world;
    Game::Managers::EventsManager* events = nullptr;
    LevelController* room = nullptr;
    int completions = 0;
};

// Counts frames from Open: 29 leave the leaves still, 74 fall about midway, 118 are just short of
// the end and 120 reach it. The callback and the corridor are checked on both sides of that last
// gap.
TEST_F(LevelControllerTest, DoorsSlideApartAndTheCorridorComesWhenTheRightLeafArrives) {
    Corridor& corridor = PlaceCorridor(nullptr);
    RunFrames(1);
    int callbacks = 0;
    room->Open([&] { ++callbacks; });

    RunFrames(29);  // 0.5 s: the delay
    EXPECT_NEAR(room->doorLeft->localPosition().x, -0.55f, 1e-4f);
    EXPECT_NEAR(room->doorRight->localPosition().x, 0.55f, 1e-4f);
    RunFrames(45);  // half-way through the slide
    const float leftMid = room->doorLeft->localPosition().x;
    // Each leaf travels 1.1, from 0.55 to 1.65 off centre. The loose bounds ask for a leaf that
    // has left its start and not reached its end, without fixing the easing curve.
    EXPECT_LT(leftMid, -0.6f);
    EXPECT_GT(leftMid, -1.6f);
    EXPECT_NEAR(room->doorRight->localPosition().x, -leftMid, 1e-4f) << "the leaves move as mirror images";
    RunFrames(44);  // 1.98 s after the call
    EXPECT_FALSE(corridor.tappable());
    EXPECT_EQ(callbacks, 0);
    RunFrames(2);
    EXPECT_NEAR(room->doorLeft->localPosition().x, -1.65f, 1e-4f);
    EXPECT_NEAR(room->doorRight->localPosition().x, 1.65f, 1e-4f);
    EXPECT_TRUE(corridor.tappable());
    EXPECT_EQ(callbacks, 1);

    // A second Open moves nothing; its callback runs because the doors are open.
    room->Open([&] { ++callbacks; });
    // Longer than the 120 frames of a full opening, so a slide started again by mistake would have
    // had time to show.
    RunFrames(130);
    EXPECT_NEAR(room->doorLeft->localPosition().x, -1.65f, 1e-4f);
    EXPECT_EQ(callbacks, 2);
}

// The corridor must not depend on a door being there to finish its slide: with or without the
// right leaf it is still shut off after 119 frames and tappable after 121.
TEST_F(LevelControllerTest, OpenWithoutACallbackOrARightLeafStillEnablesTheCorridor) {
    for (bool rightLeaf : {true, false}) {
        SCOPED_TRACE(rightLeaf ? "both leaves" : "no right leaf");
        engine::GameObject& root = world.CreateObject("Room2");
        auto& other = root.AddComponent<LevelController>();
        engine::GameObject& right = world.CreateObject("Right", &root.transform());
        // The object exists in both turns; what differs is whether the room knows it. The left
        // leaf is not assigned in either.
        if (rightLeaf) other.doorRight = &right.transform();
        engine::GameObject* passage = engine::Instantiate(world, "templates/corridors/maya.json");
        ASSERT_NE(passage, nullptr);
        Corridor* corridor = passage->GetComponent<Corridor>();
        other.SetCorridor(corridor, nullptr);
        other.Open();
        RunFrames(119);
        EXPECT_FALSE(corridor->tappable());
        RunFrames(2);
        EXPECT_TRUE(corridor->tappable());
        // Clears this turn's room before the next one is built under the same name.
        world.Destroy(&root);
        RunFrames(1);
    }
}

TEST_F(LevelControllerTest, TheCorridorIsPlacedByItsThemeOrFarBehindWithout) {
    LevelController::PortalTransformData portal;
    portal.levelType = LevelController::LevelType::Egypt;
    portal.position = {0.2f, -0.3f, 0.5f};
    portal.scale = {1.5f, 2, 1};
    struct Case {
        const LevelController::PortalTransformData* portal;
        engine::Vec3 position;
        engine::Vec3 scale;
    };
    // With a placement, its position and scale are taken over unchanged; with null the corridor
    // goes to z = 30 at scale 1. These are local values, so the room's own y = 1.4 comes on top.
    const Case cases[] = {{&portal, portal.position, portal.scale}, {nullptr, {0, 0, 30}, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portal ? "with a placement" : "without a placement");
        Corridor& corridor = PlaceCorridor(c.portal);
        EXPECT_EQ(corridor.transform().parent(), &room->transform());
        EXPECT_EQ(corridor.transform().localPosition(), c.position);
        EXPECT_EQ(corridor.transform().localScale(), c.scale);
        // Placing leaves both the component and its collider off; Open or Enable has to turn the
        // corridor on later.
        EXPECT_FALSE(corridor.enabled());
        EXPECT_FALSE(corridor.GetComponent<engine::BoxCollider2D>()->enabled());
        EXPECT_EQ(room->corridor(), &corridor);
        world.Destroy(&corridor.gameObject());
        RunFrames(1);
    }
}

TEST_F(LevelControllerTest, TappingTheCorridorCompletesTheVisitOnce) {
    Corridor& corridor = PlaceCorridor(nullptr);
    // Brought forward from the fallback depth of 30. Under the room this gives the world point (0,
    // 1.4, 0.5), which is read after the move so the taps hit.
    corridor.transform().SetLocalPosition({0, 0, 0.5f});
    const engine::Vec3 centre = corridor.transform().position();
    Tap(centre);
    EXPECT_EQ(completions, 0) << "disabled while the doors are shut";

    corridor.Enable();
    // The first of these taps completes the visit and makes the corridor untappable, so the second
    // adds nothing to the count.
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(corridor.tappable());
}

TEST_F(LevelControllerTest, RoomSoundsAreFoundByExactNameFirstInListOrder) {
    auto first = audio_test::SineClip(440, 0.1);
    auto second = audio_test::SineClip(880, 0.1);
    // The two Creak entries carry different clips, so comparing clip pointers shows which one was
    // found. The lower-case "creak" must miss, and a miss gives a null record.
    room->sounds = {{"Creak", first, false}, {"Creak", second, true}, {"Bell", second, false}};
    struct Case {
        const char* name;
        const engine::AudioClip* clip;
    };
    const Case cases[] = {{"Creak", first.get()}, {"Bell", second.get()}, {"creak", nullptr}, {"", nullptr}};
    const Game::Managers::IRoomSounds& sounds = *room;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game::Data::AudioRecordData* found = sounds.GetSoundByName(c.name);
        EXPECT_EQ(found ? found->clip.get() : nullptr, c.clip);
    }
}

// The second shake begins while the room is displaced. If it took the current position as the
// place to return to, the room would settle off its mark.
TEST_F(LevelControllerTest, AShakeEndsWhereTheRoomRests) {
    RunFrames(1);  // before its first frame the room takes its resting place
    room->Shake(0.5f, 0.3f);
    RunFrames(10);
    EXPECT_NE(room->transform().localPosition(), (engine::Vec3{0, 1.4f, 0}));
    room->Shake(0.5f, 0.3f);  // again, mid-shake
    // About 0.67 s, longer than either argument of Shake, so the movement is over. The comparison
    // is exact: even a small leftover offset fails.
    RunFrames(40);
    EXPECT_EQ(room->transform().localPosition(), (engine::Vec3{0, 1.4f, 0}));
}

}  // namespace
