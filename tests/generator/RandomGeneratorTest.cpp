#include <gtest/gtest.h>

#include "generator/RandomGenerator.h"
#include "support/FakePlatform.h"
#include "ui/Form1Declaration.h"

namespace zw {
namespace {

TEST(RandomGenerator, FollowsTheLinearCongruentialSequenceWithWrapAround) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    form.RandSeed = 0;
    const std::pair<int, std::uint32_t> expected[] = {
        {0, 1u}, {0, 134775814u}, {8, 3698175007u}, {2, 870078620u}};
    for (const auto& [value, state] : expected) {
        EXPECT_EQ(Random(form, 10), value);
        EXPECT_EQ(form.RandSeed, state);
    }
}

TEST(RandomGenerator, EmptyRangeGivesZeroButStillAdvances) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    form.RandSeed = 7;
    EXPECT_EQ(Random(form, 0), 0);
    EXPECT_EQ(form.RandSeed, 7u * 134775813u + 1u);
    EXPECT_EQ(Random(form, -5), 0);
}

}  // namespace
}  // namespace zw
