/*
 * Checks Random, which steps the form's 32-bit RandSeed as seed * 134775813 + 1, with wrap-around,
 * before each value. It also checks Randomize, which seeds from the platform counter or else from
 * its milliseconds.
 */
#include <gtest/gtest.h>

#include "form/Form1Declaration.h"
#include "generator/RandomGenerator.h"
#include "support/FakePlatform.h"

namespace zw {
namespace {

TEST(RandomGenerator, FollowsTheLinearCongruentialSequenceWithWrapAround) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    form.RandSeed = 0;
    // The values match the top 32 bits of state * 10. For example, 3698175007 * 10 = 36981750070,
    // which is 8 after dividing by 2^32. The third state, 3698175007, is 134775814 * 134775813 + 1
    // taken modulo 2^32.
    const std::pair<int, std::uint32_t> expected[] = {
        {0, 1u}, {0, 134775814u}, {8, 3698175007u}, {2, 870078620u}};
    for (const auto& [value, state] : expected) {
        EXPECT_EQ(Random(form, 10), value);
        EXPECT_EQ(form.RandSeed, state);
    }
}

// A range of zero or below returns 0, but the seed still moves one step, so the next value
// differs.
TEST(RandomGenerator, EmptyRangeGivesZeroButStillAdvances) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    form.RandSeed = 7;
    EXPECT_EQ(Random(form, 0), 0);
    EXPECT_EQ(form.RandSeed, 7u * 134775813u + 1u);
    EXPECT_EQ(Random(form, -5), 0);
}

struct RandomSeeding : ::testing::Test {
    test::FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
};

TEST_F(RandomSeeding, SeedsFromTheCounterOrElseTheMilliseconds) {
    // Only the low 32 bits of the counter become the seed.
    platform.counter = 0x1234567887654321ull;
    Randomize(form);
    EXPECT_EQ(form.RandSeed, 0x87654321u);
    platform.counter = 0;  // no counter on this machine
    Randomize(form);
    // A zero counter falls back to the fake platform's milliseconds, which are 1000 here.
    EXPECT_EQ(form.RandSeed, 1000u);
}

}  // namespace
}  // namespace zw
