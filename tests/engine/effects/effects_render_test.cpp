// Particles and animated sprites drawn headless: the pixels land where the objects are, in
// sorting order, with the chosen blending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Renders small scenes to an offscreen target and checks single pixels. The fixture ties a world,
// a camera and the target together; helpers place particles and sprites, Frame steps the world and
// reads the picture back, and At looks up the pixel under a world position. Frame has to run
// before At, which reads the picture of the latest Frame.
constexpr Color32 BACKGROUND{20, 20, 20, 255};

std::shared_ptr<Sprite> Solid(Color color, const std::string& name, int pixels = 40) {
    auto t = std::make_shared<Texture>(pixels, pixels);
    t->Fill(color);
    // Point filtering keeps the edges hard, so a pixel near the border is not mixed with its
    // surroundings. At this scale the default 40 pixels are 0.4 units.
    auto s = Sprite::FromTexture(t, {.filterMode = FilterMode::Point});
    s->name = name;
    return s;
}

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 6) {
    // A difference equal to the tolerance still passes. Alpha is not compared.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// 400x400 pixels, 4 world units tall: 100 pixels per unit, (0, 0) in the middle.
class EffectsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        target = SdlOffscreenTarget::Create(400, 400, error);
        ASSERT_TRUE(target) << error;
        world.GetSystem<Screen>().SetSize(400, 400);
        world.GetSystem<SceneRenderer>().SetDevice(&target->device());
        GameObject& go = world.CreateObject("Main Camera");
        go.transform().SetPosition({0, 0, -10});
        camera = &go.AddComponent<Camera>();
        camera->orthographicSize = 2;
        camera->backgroundColor = BACKGROUND.ToColor();
    }
    // Members are destroyed in reverse order, so the target goes before the world. Taking the
    // device away first keeps the renderer from holding a pointer to a dead one.
    void TearDown() override { world.GetSystem<SceneRenderer>().SetDevice(nullptr); }

    // Makes a single particle that stays put: one burst of one at time 0, no speed, and a life
    // much longer than the test.
    ParticleSystem& Particles(const std::string& name, Vec3 at, Color color, int order, ParticleBlendMode blend) {
        GameObject& go = world.CreateObject(name);
        // Adding the component to an active object would start it with default settings, before
        // the ones below are in place.
        go.SetActive(false);
        go.transform().SetPosition(at);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        ps.main.startSpeed = 0;
        ps.main.startLifetime = 10;
        ps.main.startSize = 0.8f;
        ps.main.startColor = color;
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, 1}};
        ps.blendMode = blend;
        ps.SetSortingOrder(order);
        go.SetActive(true);
        return ps;
    }
    // Within this class the name Sprite means this method, so the type has to be written as
    // engine::Sprite.
    SpriteRenderer& Sprite(const std::string& name, Vec3 at, std::shared_ptr<engine::Sprite> sprite, int order = 0) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        SpriteRenderer& r = go.AddComponent<SpriteRenderer>();
        r.SetSprite(std::move(sprite));
        r.SetSortingOrder(order);
        return r;
    }
    void Frame() {
        world.Step(1.0f / 60.0f);
        std::string error;
        frame = target->ReadPixels(error);
        // Leaves only this method on failure; the calling test carries on.
        ASSERT_TRUE(frame) << error;
    }
    // World x of -1 lies 100 pixels left of the middle, at pixel column 100.
    Color32 At(Vec2 p) const {
        Vec3 s = camera->WorldToScreenPoint({p, 0});
        return frame->GetPixel32(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }

    World world;
    std::unique_ptr<SdlOffscreenTarget> target;
    // Owned by its game object in the world.
    Camera* camera = nullptr;
    std::shared_ptr<Texture> frame;
};

TEST_F(EffectsRenderTest, ParticlesDrawWhereTheyAreInSortingOrder) {
    // A red soft circle 0.8 units across (solid to a radius of 0.2) over a white card 1.2 units
    // wide; a green one under a small blue square; an additive green one over a blue square.
    Sprite("Card", {-1, 1, 0}, Solid({1, 1, 1, 1}, "white", 120));
    Particles("Above", {-1, 1, 0}, {1, 0, 0, 1}, 1, ParticleBlendMode::Alpha);
    // Order 2 against the particle's 1. The square is 0.4 units wide and the circle 0.8, so it
    // hides only the middle.
    Sprite("Cover", {1, 1, 0}, Solid({0, 0, 1, 1}, "blue"), 2);
    Particles("Below", {1, 1, 0}, {0, 1, 0, 1}, 1, ParticleBlendMode::Alpha);
    Sprite("Base", {1, -1, 0}, Solid({0, 0, 1, 1}, "blue"));
    Particles("Glow", {1, -1, 0}, {0, 1, 0, 1}, 1, ParticleBlendMode::Additive);
    Frame();

    EXPECT_TRUE(Near(At({-1, 1}), {255, 0, 0, 255})) << "the middle of the circle is opaque";
    // About 0.14 units from the centre, still inside the solid part.
    EXPECT_TRUE(Near(At({-1.1f, 0.9f}), {255, 0, 0, 255}));
    // 0.5 units from the centre: past the circle's radius of 0.4 but within the card's half width
    // of 0.6.
    EXPECT_TRUE(Near(At({-1.5f, 1.0f}), {255, 255, 255, 255})) << "outside the circle the card shows";
    EXPECT_TRUE(Near(At({-1.0f, 1.7f}), BACKGROUND)) << "nothing beyond the card";
    // 0.3 units out, halfway between the solid part and the edge. Red over white keeps red at 255
    // while green shows how much of the card comes through, so green measures the fade.
    Color32 rim = At({-1.3f, 1.0f});
    EXPECT_EQ(rim.r, 255);
    EXPECT_GT(rim.g, 60) << "the rim fades into what is below";
    EXPECT_LT(rim.g, 200);
    EXPECT_TRUE(Near(At({1, 1}), {0, 0, 255, 255})) << "a sprite of higher order covers the particle";
    // Adding (0, 255, 0) to (0, 0, 255) keeps both; alpha blending would leave plain green.
    EXPECT_TRUE(Near(At({1, -1}), {0, 255, 255, 255})) << "additive green on blue";
    EXPECT_TRUE(Near(At({0, 0}), BACKGROUND));
}

TEST_F(EffectsRenderTest, AnAnimatedSpriteShowsItsCurrentFrame) {
    // Starts without a sprite, so whatever is drawn must have come from the animator.
    SpriteRenderer& r = Sprite("Lamp", {0, -1, 0}, nullptr);
    Animator& animator = r.gameObject().AddComponent<Animator>();
    AnimatorController c;
    AnimatorState blink;
    blink.name = "Blink";
    blink.loop = true;
    blink.frames.framesPerSecond = 10;
    // Two pictures at 10 per second make a loop of 0.2 s, as long as the curve: yellow shows from
    // 0.1 s, when the curve has reached x = 0.5.
    blink.frames.frames = {Solid({1, 0, 0, 1}, "red"), Solid({1, 1, 0, 1}, "yellow")};
    blink.curves.push_back({"", *AnimatedProperty::Parse("localPosition.x"), AnimationCurve::Linear(0, 0, 0.2f, 1)});
    c.states.push_back(blink);
    // The controller is copied here, so the state has to be complete by now; later changes to c
    // would not reach the animator.
    animator.SetController(std::make_shared<AnimatorController>(c));

    Frame();
    // One frame in, the square has moved only 0.08 units and still covers x = 0.
    EXPECT_TRUE(Near(At({0, -1}), {255, 0, 0, 255}));
    for (int i = 0; i < 5; ++i) Frame();  // 0.1 s
    EXPECT_TRUE(Near(At({0.5f, -1}), {255, 255, 0, 255})) << "the second frame, moved half a unit by the curve";
    // Centred on 0.5, the square now spans 0.3 to 0.7.
    EXPECT_TRUE(Near(At({0.05f, -1}), BACKGROUND)) << "the 0.4 unit square left its start";
}

}  // namespace
