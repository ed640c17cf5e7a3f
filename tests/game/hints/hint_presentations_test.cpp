// The hint presentations as a room writes them: hint objects under the room's "Hints" registry
// with nested circle effects and picture/video frames from assets/templates/hints/.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/video/video_player.hpp"
#include "game/hints/drag_hint.hpp"
#include "game/hints/drag_path_hint.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hint_close_control.hpp"
#include "game/hints/hint_keep_alive.hpp"
#include "game/hints/image_hint.hpp"
#include "game/hints/tap_hint.hpp"
#include "game/hints/video_hint.hpp"

namespace {

using namespace Game::Hints;

constexpr float FRAME = 1.0f / 60.0f;

// tests/data/hints/level900.json: a room placed as the flow places rooms, with one hint per
// presentation, written as assets/templates/hints/README.md shows.
std::string RoomText() {
    std::ifstream in(std::string(ROOMLOCK_TEST_DATA) + "/hints/level900.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HintPresentations : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        source = engine::Template::Parse(world.GetSystem<engine::AssetManager>(), "level900.json", RoomText(), errors);
        ASSERT_TRUE(source) << (errors.empty() ? "" : errors.front());
        room = engine::Instantiate(world, *source);
        ASSERT_NE(room, nullptr);
        world.Step(FRAME);
    }
    engine::GameObject& Object(const std::string& path) {
        engine::Transform* found = room->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject() : *room;
    }
    template <class T>
    T& Hint(const std::string& name) {
        T* hint = Object("Hints/" + name).GetComponent<T>();
        EXPECT_NE(hint, nullptr) << name;
        return *hint;
    }
    void Show(const std::string& name) { Object("Hints/" + name).GetComponent<HintAdapter>()->Show(); }
    engine::Vec3 Where(const std::string& path) { return Object(path).transform().position(); }
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; ++i) world.Step(FRAME);
    }

    engine::World world;
    std::shared_ptr<engine::Template> source;
    engine::GameObject* room = nullptr;
};

float Distance(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(HintPresentations, TapHintPulsesOverItsTarget) {
    auto* circle = Object("Hints/TapLamp/Circle").GetComponent<engine::ParticleSystem>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(circle->isPlaying());
    Show("TapLamp");
    ExpectNear(Where("Hints/TapLamp/Circle"), Where("Lamp"), 1e-5f, "on the lamp");
    EXPECT_TRUE(circle->isPlaying());
    Seconds(0.1f);
    EXPECT_GT(circle->particleCount(), 0);
    EXPECT_GT(Object("Hints/TapLamp/Circle/Glow").GetComponent<engine::ParticleSystem>()->particleCount(), 0);

    // Without a target the circle pulses where the room put it.
    Hint<TapHint>("TapLamp")._targetTransform = nullptr;
    Object("Hints/TapLamp/Circle").transform().SetPosition({1, 1, 0});
    Show("TapLamp");
    ExpectNear(Where("Hints/TapLamp/Circle"), {1, 1, 0}, 1e-6f, "left in place");
}

// A shown circle is not missed: its pulses come again round after round until the player presses
// on the game (not the press that asked for it) or the time a hint is kept has passed; then the
// last pulses fade out.
TEST_F(HintPresentations, ACircleKeepsPulsingUntilThePlayerActsOrItsTimeIsUp) {
    auto* circle = Object("Hints/TapLamp/Circle").GetComponent<engine::ParticleSystem>();
    ASSERT_NE(circle, nullptr);
    const float round = circle->main.duration;
    const float fade = circle->main.startLifetime.max + 0.1f;
    auto& input = world.GetSystem<engine::InputSystem>();
    auto press = [&] {
        input.InjectPointerDown({100, 100});
        world.Step(FRAME);
        input.InjectPointerUp({100, 100});
        world.Step(FRAME);
    };
    ASSERT_LT(2 * round, HintKeepAlive::SHOW_SECONDS);

    // Left alone: still pulsing after two rounds, gone once the time is up.
    Show("TapLamp");
    Seconds(2 * round + 0.3f);
    EXPECT_GT(circle->particleCount(), 0) << "the pulses repeat";
    Seconds(HintKeepAlive::SHOW_SECONDS - 2 * round - 0.3f + fade);
    EXPECT_FALSE(circle->IsAlive());

    // A press within the grace (the hint button's own tap) changes nothing; a later one ends it.
    Show("TapLamp");
    press();
    Seconds(round + 0.3f);
    EXPECT_TRUE(circle->isPlaying());
    press();
    EXPECT_FALSE(circle->isPlaying());
    Seconds(fade);
    EXPECT_FALSE(circle->IsAlive());
}

// The circle starts on the first point, is between the ends halfway, and reaches the last point
// (z included) as the effect's duration ends; then it shows the way again from the start until the
// player presses on the game, where it stops. Showing again starts over.
TEST_F(HintPresentations, TravellingCirclesEndExactlyOnTheLastPoint) {
    struct Case {
        const char* hint;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"DragBook", "Book", "Shelf"}, Case{"DragAround", "Book", "Shelf"}}) {
        SCOPED_TRACE(c.hint);
        const std::string circlePath = std::string("Hints/") + c.hint + "/Circle";
        const float duration = Object(circlePath).GetComponent<engine::ParticleSystem>()->main.duration;
        for (int showing = 0; showing < 2; ++showing) {
            Show(c.hint);
            ExpectNear(Where(circlePath), Where(c.first), 1e-5f, "at the start");
            Seconds(duration / 2);
            const engine::Vec3 halfway = Where(circlePath);
            EXPECT_GT(Distance(halfway - Where(c.first)), 0.5f);
            EXPECT_GT(Distance(halfway - Where(c.last)), 0.5f);
            Seconds(duration / 2 - FRAME);
            ExpectNear(Where(circlePath), Where(c.last), Distance(Where(c.last) - Where(c.first)) * 0.02f, "at the end");
            Seconds(duration / 2 + FRAME);
            const engine::Vec3 again = Where(circlePath);
            EXPECT_GT(Distance(again - Where(c.last)), 0.5f) << "the second pass";
            auto& input = world.GetSystem<engine::InputSystem>();
            input.InjectPointerDown({100, 100});
            world.Step(FRAME);
            input.InjectPointerUp({100, 100});
            const engine::Vec3 stopped = Where(circlePath);
            Seconds(0.3f);
            ExpectNear(Where(circlePath), stopped, 1e-6f, "stopped by the press");
        }
    }
}

// Linear easing along Book -> Bend -> Lamp -> Shelf: the circle passes through the middle points.
TEST_F(HintPresentations, DragPathHintFollowsStraightSegmentsThroughEveryPoint) {
    const float duration = Object("Hints/DragAround/Circle").GetComponent<engine::ParticleSystem>()->main.duration;
    const engine::Vec3 a = Where("Book"), b = Where("Bend"), c = Where("Lamp"), d = Where("Shelf");
    const float total = Distance(b - a) + Distance(c - b) + Distance(d - c);
    Show("DragAround");
    const int atBend = static_cast<int>(std::lround(Distance(b - a) / total * duration / FRAME));
    for (int i = 0; i < atBend; ++i) world.Step(FRAME);
    ExpectNear(Where("Hints/DragAround/Circle"), b, Distance(b - a) / (duration / FRAME) * 1.5f, "at the bend");
}

TEST_F(HintPresentations, SequencePictureChangesEveryHalfSecondAtSpeedTwoAndLoops) {
    auto& hint = Hint<ImageHint>("Picture");
    auto* image = Object("Hints/Picture/Frame/Image").GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(Object("Hints/Picture/Frame").activeSelf());
    Show("Picture");
    EXPECT_TRUE(Object("Hints/Picture/Frame").activeInHierarchy());
    EXPECT_EQ(image->sprite(), hint._imageFrames[0].shared());

    std::vector<int> frames;
    std::vector<int> changedAt;  // frame counts at which the picture changed
    int last = hint._frame;
    for (int step = 1; step <= 150; ++step) {
        world.Step(FRAME);
        if (hint._frame != last) {
            frames.push_back(hint._frame);
            changedAt.push_back(step);
            last = hint._frame;
            EXPECT_EQ(image->sprite(), hint._imageFrames[static_cast<size_t>(hint._frame)].shared());
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(changedAt, (std::vector<int>{30, 60, 90, 120, 150}));

    // Showing again starts from the first picture.
    Show("Picture");
    EXPECT_EQ(hint._frame, 0);
    EXPECT_EQ(image->sprite(), hint._imageFrames[0].shared());
}

// The border is the picture's size at the scale plus 0.12 on each axis, from `_imageSprite` in both
// modes; the picture itself is scaled. A single picture never changes.
TEST_F(HintPresentations, PictureBorderFitsTheScaledPicture) {
    auto& hint = Hint<ImageHint>("Picture");
    auto* image = Object("Hints/Picture/Frame/Image").GetComponent<engine::SpriteRenderer>();
    auto* border = Object("Hints/Picture/Frame/Border").GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 pixels = hint._imageSprite->pixelSize();  // 480 x 320
    struct Case {
        ImageHint::Mode mode;
        float scale;
    };
    for (const Case& c : {Case{ImageHint::Mode::Sequence, 1.5f}, Case{ImageHint::Mode::Single, 1.0f},
                          Case{ImageHint::Mode::Single, 0.5f}}) {
        SCOPED_TRACE(c.scale);
        hint._mode = c.mode;
        hint._scale = c.scale;
        Show("Picture");
        EXPECT_NEAR(border->size().x, pixels.x / 100 * c.scale + 0.12f, 1e-5f);
        EXPECT_NEAR(border->size().y, pixels.y / 100 * c.scale + 0.12f, 1e-5f);
        EXPECT_EQ(image->transform().localScale(), (engine::Vec3{c.scale, c.scale, c.scale}));
    }
    EXPECT_EQ(image->sprite(), hint._imageSprite.shared());
    Seconds(1.2f);
    EXPECT_EQ(hint._frame, 0);
    EXPECT_EQ(image->sprite(), hint._imageSprite.shared());
}

// A sequence that cannot advance (no frames, or a speed that is not positive) holds a picture
// instead of dividing by zero.
TEST_F(HintPresentations, SequenceWithoutFramesOrSpeedHoldsItsPicture) {
    auto& hint = Hint<ImageHint>("Picture");
    auto* image = Object("Hints/Picture/Frame/Image").GetComponent<engine::SpriteRenderer>();
    hint._playbackSpeed = 0;
    Show("Picture");
    Seconds(2);
    EXPECT_EQ(hint._frame, 0);
    EXPECT_EQ(image->sprite(), hint._imageFrames[0].shared());

    hint._playbackSpeed = 4;
    hint._imageFrames.clear();
    Show("Picture");
    Seconds(2);
    EXPECT_EQ(hint._frame, 0);
    EXPECT_EQ(image->sprite(), hint._imageSprite.shared());
}

TEST_F(HintPresentations, CloseControlsHideThePictureAndStopTheFilm) {
    Show("Picture");
    Seconds(0.1f);
    // The close control sits on the border's top right corner.
    auto* border = Object("Hints/Picture/Frame/Border").GetComponent<engine::SpriteRenderer>();
    const engine::Vec3 corner = Object("Hints/Picture/Frame/Close").transform().localPosition();
    EXPECT_NEAR(corner.x, border->size().x / 2, 1e-4f);
    EXPECT_NEAR(corner.y, border->size().y / 2, 1e-4f);
    ASSERT_TRUE(Object("Hints/Picture/Frame/Close").GetComponent<HintCloseControl>()->Close());
    EXPECT_FALSE(Object("Hints/Picture/Frame").activeSelf());

    auto* player = Object("Hints/Film/Frame/Screen").GetComponent<engine::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    Show("Film");
    EXPECT_TRUE(Object("Hints/Film/Frame").activeInHierarchy());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(Hint<VideoHint>("Film").isListening());
    Seconds(1.1f);  // two frames a second
    EXPECT_EQ(player->frame(), 2);
    EXPECT_NE(Object("Hints/Film/Frame/Screen").GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    ASSERT_TRUE(Object("Hints/Film/Frame/Close").GetComponent<HintCloseControl>()->Close());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(Hint<VideoHint>("Film").isListening());
    EXPECT_FALSE(Object("Hints/Film/Frame").activeSelf());
}

TEST_F(HintPresentations, FilmProblemsAreLoggedAsErrors) {
    engine::LogCapture errors(engine::LogLevel::Error);
    Hint<VideoHint>("Film")._clip.Reset();  // a player without a clip reports it
    Show("Film");
    world.Step(FRAME);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_TRUE(errors.Contains("Screen")) << errors.Lines().front();
}

}  // namespace
