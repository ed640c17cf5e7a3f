// Values of keyframed curves between and beyond their keys.
#include <gtest/gtest.h>

#include "engine/animation/animation_curve.hpp"

using namespace engine;

namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t=" << s.time;
}

TEST(AnimationCurveTest, LinearSegmentsAndHeldEnds) {
    AnimationCurve curve({{0.5f, 2}, {1.5f, 4}, {2.5f, 0}});
    ExpectSamples(curve, {{-1, 2}, {0.5f, 2}, {0.75f, 2.5f}, {1.5f, 4}, {2.0f, 2}, {2.5f, 0}, {9, 0}});
    EXPECT_FLOAT_EQ(curve.startTime(), 0.5f);
    EXPECT_FLOAT_EQ(curve.endTime(), 2.5f);
}

TEST(AnimationCurveTest, SmoothWithFlatTangentsEasesInAndOut) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 10);
    // 3t^2 - 2t^3 over the normalised segment.
    ExpectSamples(curve, {{0, 0}, {0.5f, 1.5625f}, {1, 5}, {1.5f, 8.4375f}, {2, 10}});
    // Flat at both ends: the first small step moves far less than a straight line would.
    EXPECT_LT(curve.Evaluate(0.02f), 0.01f * 10 / 2);
}

TEST(AnimationCurveTest, SmoothUsesGivenTangents) {
    // Slopes of 1 at both ends of a segment rising by 1 in 1 s: exactly a straight line.
    AnimationCurve line({Keyframe{0, 0, KeyInterpolation::Smooth, 0, 1}, Keyframe{1, 1, KeyInterpolation::Smooth, 1, 0}});
    ExpectSamples(line, {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}});
    // A steep start overshoots the end value before settling on it.
    AnimationCurve overshoot({Keyframe{0, 0, KeyInterpolation::Smooth, 0, 4}, Keyframe{1, 1, KeyInterpolation::Smooth, 0, 0}});
    EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f);
}

TEST(AnimationCurveTest, ConstantHoldsUntilTheNextKeyAndEqualTimesJump) {
    AnimationCurve steps({Keyframe{0, 1, KeyInterpolation::Constant}, Keyframe{1, 0, KeyInterpolation::Constant},
                          Keyframe{2, 1, KeyInterpolation::Linear}, Keyframe{2, 5}, Keyframe{3, 6}});
    ExpectSamples(steps, {{0.99f, 1}, {1, 0}, {1.5f, 0}, {2.5f, 5.5f}});
}

TEST(AnimationCurveTest, KeysAreSortedAndEmptyCurvesReadZero) {
    AnimationCurve curve({{1, 10}, {0, 0}});
    curve.AddKey({0.5f, 100});
    ExpectSamples(curve, {{0.25f, 50}, {0.75f, 55}});
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(-3), 7);
}

}  // namespace
