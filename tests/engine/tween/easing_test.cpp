// Easing curves against values worked out by hand from their closed forms.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/tween/easing.hpp"

using namespace engine;

namespace {

// Compares easing curves with fixed values, then checks rules that hold for the whole enum, and
// last the optional shape that bends Back and Elastic. Each row pairs a curve and a time with the
// expected result. The functions under test are called with plain numbers and keep nothing between
// tests.
struct EaseCase {
    Easing easing;
    float t;
    float expected;
};

TEST(Easing, CurvesMatchKnownValues) {
    // Many rows can be checked against each other. An Out curve mirrors its In curve: QuadOut at
    // 0.5 is 1 - 0.25 = 0.75. In the first half most InOut curves are half the In curve at double
    // the time: CubicInOut at 0.25 is 0.125 / 2 = 0.0625. BackInOut and ElasticInOut do not follow
    // that halving, so their values stand on their own.
    const EaseCase cases[] = {
        {Easing::Linear, 0.3f, 0.3f},
        {Easing::SineIn, 0.5f, 0.29289322f},     // 1 - cos(pi/4)
        {Easing::SineOut, 0.5f, 0.70710678f},    // sin(pi/4)
        {Easing::SineInOut, 0.25f, 0.14644661f},
        {Easing::QuadIn, 0.5f, 0.25f},
        {Easing::QuadOut, 0.5f, 0.75f},
        {Easing::QuadInOut, 0.25f, 0.125f},
        {Easing::QuadInOut, 0.75f, 0.875f},
        {Easing::CubicIn, 0.5f, 0.125f},
        {Easing::CubicOut, 0.5f, 0.875f},
        {Easing::CubicInOut, 0.25f, 0.0625f},
        {Easing::QuartIn, 0.5f, 0.0625f},
        {Easing::QuartOut, 0.5f, 0.9375f},
        {Easing::QuartInOut, 0.75f, 0.96875f},
        {Easing::QuintIn, 0.5f, 0.03125f},
        {Easing::QuintOut, 0.5f, 0.96875f},
        {Easing::QuintInOut, 0.25f, 0.015625f},
        {Easing::ExpoIn, 0.5f, 0.03125f},        // 2^-5
        {Easing::ExpoOut, 0.5f, 0.96875f},
        {Easing::ExpoInOut, 0.25f, 0.015625f},
        {Easing::CircIn, 0.5f, 0.13397460f},     // 1 - sqrt(3/4)
        {Easing::CircOut, 0.5f, 0.86602540f},
        {Easing::CircInOut, 0.25f, 0.06698730f},
        {Easing::BackIn, 0.5f, -0.08769750f},    // dips below 0
        {Easing::BackOut, 0.5f, 1.08769750f},    // overshoots 1
        {Easing::BackInOut, 0.25f, -0.09968184f},
        {Easing::ElasticIn, 0.5f, -0.015625f},
        {Easing::ElasticOut, 0.5f, 1.015625f},
        {Easing::ElasticOut, 0.1f, 1.25f},
        {Easing::ElasticInOut, 0.25f, 0.01196944f},
        {Easing::BounceIn, 0.5f, 0.234375f},
        {Easing::BounceOut, 0.2f, 0.3025f},      // first arc
        {Easing::BounceOut, 0.5f, 0.765625f},    // second
        {Easing::BounceOut, 0.9f, 0.988125f},    // third
        {Easing::BounceInOut, 0.25f, 0.1171875f},
    };
    for (const EaseCase& c : cases) {
        // Names the curve and time in a failure, which would otherwise point only at the shared
        // line in the loop.
        SCOPED_TRACE(std::string(EasingName(c.easing)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Ease(c.easing, c.t), c.expected, 2e-6f);
    }
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHasAName) {
    std::set<std::string> names;
    // Walks the enum by number, so its values must run from 0 without gaps up to EASING_COUNT.
    for (int i = 0; i < EASING_COUNT; ++i) {
        auto e = static_cast<Easing>(i);
        // Must be an ASSERT: the lines below build strings from the name and cannot take a null
        // pointer.
        ASSERT_NE(EasingName(e), nullptr);
        SCOPED_TRACE(EasingName(e));
        names.insert(EasingName(e));
        EXPECT_NEAR(Ease(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Ease(e, 1), 1, 1e-6f);
        EXPECT_NEAR(Ease(e, -3), 0, 1e-6f) << "t is clamped";
        EXPECT_NEAR(Ease(e, 7), 1, 1e-6f);
    }
    // The set merges equal names, so a smaller size means two curves share one.
    EXPECT_EQ(names.size(), static_cast<size_t>(EASING_COUNT));
    EXPECT_EQ(EasingName(static_cast<Easing>(EASING_COUNT)), nullptr);
}

TEST(Easing, ShapeChangesBackAndElastic) {
    EasingShape noOvershoot;
    // With no overshoot both sides of the comparison come to 1 - 0.7 * 0.7 * 0.7 = 0.657 at 0.3.
    noOvershoot.overshoot = 0;
    EXPECT_NEAR(Ease(Easing::BackOut, 0.3f, noOvershoot), Ease(Easing::CubicOut, 0.3f), 1e-6f)
        << "without overshoot Back is a cubic";
    EasingShape tall;
    tall.amplitude = 2;
    // A taller wave shifts its phase so that it still meets 1 at the end.
    EXPECT_GT(Ease(Easing::ElasticOut, 0.05f, tall), Ease(Easing::ElasticOut, 0.05f));
    EXPECT_NEAR(Ease(Easing::ElasticOut, 1, tall), 1, 1e-6f);
    EasingShape slow;
    // Only a difference from the default period is required here, not a particular value.
    slow.period = 0.6f;
    EXPECT_NE(Ease(Easing::ElasticOut, 0.3f, slow), Ease(Easing::ElasticOut, 0.3f));
}

}  // namespace
