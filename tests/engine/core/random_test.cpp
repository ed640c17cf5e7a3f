// The seeded draws are our own arithmetic, so the same seed gives these very numbers with every
// compiler and standard library; a change here changes every recorded run and every puzzle shuffle.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/random.hpp"

namespace {

using engine::Random;

TEST(RandomTest, TheSameSeedGivesTheRecordedNumbers) {
    std::uint64_t mix = 0;
    EXPECT_EQ(engine::SplitMix64(mix), 0xE220A8397B1DCDAFull) << "the published first SplitMix64 output of seed 0";
    EXPECT_EQ(engine::SplitMix64(mix), 0x6E789E6AA1B965F4ull);

    Random random(42);
    EXPECT_EQ(random.Next(), 0x15780B2E0C2EC716ull);
    EXPECT_EQ(random.Next(), 0x6104D9866D113A7Eull);
    EXPECT_EQ(random.Next(), 0xAE17533239E499A1ull);
    EXPECT_EQ(Random().Next(), 0xEF33F17055244B74ull) << "the default seed";

    random.Seed(7);
    std::vector<int> digits;
    for (int i = 0; i < 8; ++i) digits.push_back(random.Range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{4, 4, 8, 4, 4, 1, 6, 6}));

    random.Seed(7);
    const float expected[] = {1.50288212f, -0.606244028f, 2.19813728f, 2.90548849f};
    for (float e : expected) EXPECT_FLOAT_EQ(random.Range(-2.0f, 3.0f), e);

    random.Seed(1);
    const int wide[] = {1136246834, 1282515584, 455269482, -1500200925};
    for (int e : wide) EXPECT_EQ(random.Range(INT_MIN, INT_MAX), e) << "the widest range needs no overflow";
}

TEST(RandomTest, ReseedingRepeatsTheSequence) {
    Random a(123), b(999);
    std::vector<std::uint64_t> first, second;
    for (int i = 0; i < 5; ++i) first.push_back(a.Next());
    b.Seed(123);
    for (int i = 0; i < 5; ++i) second.push_back(b.Next());
    EXPECT_EQ(first, second);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndEmptyRangesGiveTheMinimum) {
    Random random(5);
    for (int i = 0; i < 20000; ++i) {
        const int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4) << "the integer range excludes its maximum";
        const float f = random.Range(-0.5f, 0.25f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.25f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LT(random.Below(3), 3u);
    }
    struct Empty {
        int min, max;
    };
    for (Empty e : {Empty{5, 5}, Empty{5, 4}, Empty{INT_MAX, INT_MIN}}) EXPECT_EQ(random.Range(e.min, e.max), e.min);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 1.0f), 2.0f);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(RandomTest, EveryValueOfASmallRangeIsEquallyLikely) {
    // 60000 draws of 0..5: each count within 4% of 10000 (more than six standard deviations).
    // A modulo taken of a narrower draw, or an off-by-one at either end, fails this.
    Random random(2024);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
    for (int value = 0; value < 6; ++value) EXPECT_NEAR(counts[value], 10000, 400) << "value " << value;

    // The float draw covers both halves of its range alike.
    int low = 0;
    for (int i = 0; i < 60000; ++i) low += random.Range(10.0f, 20.0f) < 15.0f;
    EXPECT_NEAR(low, 30000, 600);
}

}  // namespace
