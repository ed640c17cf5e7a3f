// Concept-based tweens (anchored position, size, colour, alpha, fill, volume) on stand-ins for the
// interface and audio types that will provide those properties.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "tween_fixture.hpp"

using namespace engine;

namespace {

// Runs property tweens on small fake targets and checks the values half way and at the end. The
// tween functions accept a target by the accessors it offers or by an interface it implements, so
// the fakes cover both routes. Components are added to the fixture's object, whereas the fake
// rectangle takes the place of a whole object's transform. The static assertions settle at compile
// time which target fits which tween; the tests then step the world in quarter seconds.
struct FakeImage : Component {
    Color tint = Color::White();
    float fill = 1;
    Color color() const { return tint; }
    void SetColor(Color c) { tint = c; }
    float fillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
};

// Offers its colour through the interface only, with no color() accessor, unlike the image.
struct FakeLabel : Component, IHasColor {
    Color c{0, 0, 0, 1};
    Color GetColor() const override { return c; }
    void SetColor(Color color) override { c = color; }
};

struct FakeGroup : Component, IHasAlpha {
    float a = 1;
    float GetAlpha() const override { return a; }
    void SetAlpha(float alpha) override { a = alpha; }
};

// Derives from Transform because anchored position and size belong to an object's placement, and
// so it has to be handed over when the object is created.
struct FakeRect : Transform {
    Vec2 anchored{}, size{100, 100};
    Vec2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vec2 p) { anchored = p; }
    Vec2 sizeDelta() const { return size; }
    void SetSizeDelta(Vec2 s) { size = s; }
};

struct FakeSource : Component {
    float v = 1;
    float volume() const { return v; }
    void SetVolume(float value) { v = value; }
};

// Not part of any scene.
struct Loose {
    Color c;
    Color color() const { return c; }
    void SetColor(Color v) { c = v; }
};

// An image can fade because it has a colour whose alpha can change, although it has no alpha
// property of its own.
static_assert(ColorTarget<FakeImage> && FadeTarget<FakeImage> && !AlphaTarget<FakeImage>);
static_assert(ColorTarget<IHasColor> && AlphaTarget<IHasAlpha> && FadeTarget<FakeGroup>);
static_assert(AnchoredPositionTarget<FakeRect> && SizeDeltaTarget<FakeRect>);
static_assert(FillTarget<FakeImage> && VolumeTarget<FakeSource>);
// The negative cases matter too: a concept that accepted everything would pass all the assertions
// above.
static_assert(!FillTarget<Transform> && !FadeTarget<Transform> && !AnchoredPositionTarget<Transform>);

class PropertyTweensTest : public tween_test::TweenFixture {};

TEST_F(PropertyTweensTest, EachPropertyReachesItsEnd) {
    FakeImage& image = thing.AddComponent<FakeImage>();
    FakeLabel& label = thing.AddComponent<FakeLabel>();
    FakeGroup& group = thing.AddComponent<FakeGroup>();
    FakeSource& source = thing.AddComponent<FakeSource>();
    GameObject& panel = world.CreateObject("panel", nullptr, std::make_unique<FakeRect>());
    // The cast is valid because the object was created with a FakeRect as its transform.
    auto& rect = static_cast<FakeRect&>(panel.transform());

    tween::Tint(image, Color{1, 0, 0, 1}, 1.0f).WithEasing(Easing::Linear);
    tween::Fill(image, 0.0f, 1.0f).WithEasing(Easing::Linear);
    // Passing the interface reference makes the tween work on IHasColor itself, without knowing
    // the concrete component.
    IHasColor& asInterface = label;
    tween::Tint(asInterface, Color{0, 0, 1, 1}, 1.0f).WithEasing(Easing::Linear);
    tween::Fade(group, 0.0f, 1.0f).WithEasing(Easing::Linear);
    tween::FadeVolume(source, 0.25f, 1.0f).WithEasing(Easing::Linear);
    tween::MoveAnchored(rect, {0, -400}, 1.0f).WithEasing(Easing::Linear);
    tween::Resize(rect, {300, 50}, 1.0f).WithEasing(Easing::Linear);

    // Two quarter-second frames are half of each one-second tween. Volume goes from 1 to 0.25, so
    // half way is 1 - 0.375 = 0.625, and the width from 100 to 300 passes 200.
    Frames(2);
    EXPECT_FLOAT_EQ(image.tint.g, 0.5f);
    EXPECT_FLOAT_EQ(image.fill, 0.5f);
    EXPECT_FLOAT_EQ(label.c.b, 0.5f);
    EXPECT_FLOAT_EQ(group.a, 0.5f);
    EXPECT_FLOAT_EQ(source.v, 0.625f);
    EXPECT_FLOAT_EQ(rect.anchored.y, -200);
    EXPECT_FLOAT_EQ(rect.size.x, 200);
    Frames(2);
    // Exact comparisons from here on: a finished tween must leave the end value itself, not a
    // rounded neighbour.
    EXPECT_EQ(image.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.fill, 0);
    EXPECT_EQ(label.c, (Color{0, 0, 1, 1}));
    EXPECT_EQ(group.a, 0);
    EXPECT_EQ(source.v, 0.25f);
    EXPECT_EQ(rect.anchored, (Vec2{0, -400}));
    EXPECT_EQ(rect.size, (Vec2{300, 50}));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(PropertyTweensTest, FadeOfAColourChangesOnlyItsAlpha) {
    FakeImage& image = thing.AddComponent<FakeImage>();
    tween::Fade(image, 0.0f, 1.0f).WithEasing(Easing::Linear);
    Frames(2);
    // A tween that had stored the whole starting colour would write white back on the next frame.
    // The red has to survive while alpha goes on from 0.5 to 0.
    image.SetColor(Color{1, 0, 0, image.tint.a});  // recoloured by other code half way
    Frames(2);
    EXPECT_EQ(image.tint, (Color{1, 0, 0, 0}));
}

TEST_F(PropertyTweensTest, DiesWithItsTargetAndRefusesTargetsOutsideTheScene) {
    FakeImage* image = &thing.AddComponent<FakeImage>();
    TweenHandle h = tween::Fade(*image, 0.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(*image));
    Frames(1);
    // Destroys the component alone; its object stays in the world.
    world.Destroy(image);
    Frames(4);
    EXPECT_FALSE(h.IsAlive());

    LogCapture log(LogLevel::Error);
    Loose loose;
    // A target that belongs to no world yields a dead handle and a logged error; the tween is not
    // started.
    EXPECT_FALSE(tween::Tint(loose, Color::Black(), 1.0f).IsAlive());
    EXPECT_TRUE(log.Contains("no world"));
}

}  // namespace
