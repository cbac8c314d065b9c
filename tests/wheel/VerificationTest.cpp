#include <gtest/gtest.h>

#include <random>

#include "support/WheelPlain.h"
#include "wheel/Constructions.h"
#include "wheel/Verification.h"

namespace zw::wheel {
namespace {

// Under the sanitizers each pass over all 45 million draws takes seconds: there the tests below
// make a few of them, enough for the sanitizers to watch every path, and leave the full account
// to the normal build.
#ifdef ZIEHWERK_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(WheelVerification, TheTwentySevenRowsGuaranteeTwoIfSixOverEveryDraw) {
    const auto rows = TwoIfSixOnAll59();
    ASSERT_EQ(rows.size(), 27u);
    for (Mask row : rows)
        EXPECT_EQ(Count(row), 6) << NumbersText(row);
    const Verification check = Verify(rows, kAllNumbers, 2, 6);
    EXPECT_TRUE(check.complete);
    EXPECT_TRUE(check.verified);
    EXPECT_EQ(check.checked, 45'057'474u);
    EXPECT_EQ(check.holes, 0u);
    if (kSanitized)
        return;

    // The best match of the rows over all draws, as published for these rows, from the plain
    // loop: an independent account of the same draws.
    const auto plain = test::CheckPlainly(rows, kAllNumbers, 2, 6);
    EXPECT_EQ(plain.subsets, 45'057'474u);
    const std::array<std::uint64_t, 7> published = {0,       0,     33'914'033, 10'586'913,
                                                    547'927, 8'574, 27};
    EXPECT_EQ(plain.bestMatch, published);
}

TEST(WheelVerification, EveryRowOfTheTwentySevenIsNeeded) {
    const auto rows = TwoIfSixOnAll59();
    const std::size_t step = kSanitized ? 13 : 1;  // rows 0, 13 and 26 under the sanitizers
    for (std::size_t left = 0; left < rows.size(); left += step) {
        auto fewer = rows;
        fewer.erase(fewer.begin() + static_cast<long>(left));
        const Verification check = Verify(fewer, kAllNumbers, 2, 6);
        EXPECT_TRUE(check.complete);
        EXPECT_FALSE(check.verified) << "without row " << NumbersText(rows[left]);
        ASSERT_GT(check.holes, 0u);
        ASSERT_FALSE(check.firstHoles.empty());
        // A hole is a draw that no remaining row meets twice.
        for (Mask row : fewer)
            EXPECT_LT(Count(row & check.firstHoles.front()), 2);
    }
    // One of them counted against the plain loop.
    auto fewer = rows;
    fewer.pop_back();
    const Verification check = Verify(fewer, kAllNumbers, 2, 6);
    const auto plain = test::CheckPlainly(fewer, kAllNumbers, 2, 6);
    EXPECT_EQ(check.holes, plain.holes);
    EXPECT_EQ(check.firstHoles, plain.firstHoles);
}

// Random wheels on small pools, every guarantee: the same holes as the plain loop, in order.
TEST(WheelVerification, AgreesWithThePlainLoopOnRandomWheels) {
    std::mt19937_64 random(7);
    const Mask pool = MaskOf({2, 3, 5, 8, 13, 17, 21, 29, 34, 40, 44, 51, 55, 59});
    const auto numbers = NumbersOf(pool);
    for (int t = 2; t <= 6; ++t)
        for (int p = t; p <= 6; ++p)
            for (int rowCount : {1, 4, 12, 40}) {
                std::vector<Mask> rows;
                for (int r = 0; r < rowCount; ++r) {
                    Mask row = 0;
                    while (Count(row) < 6)
                        row |= Bit(random() % 2 ? numbers[random() % numbers.size()]
                                                : static_cast<int>(1 + random() % 59));
                    rows.push_back(row);
                }
                const Verification check = Verify(rows, pool, t, p);
                const auto plain = test::CheckPlainly(rows, pool, t, p);
                SCOPED_TRACE(std::to_string(t) + " if " + std::to_string(p) + ", " +
                             std::to_string(rowCount) + " rows");
                EXPECT_EQ(check.checked, plain.subsets);
                EXPECT_EQ(check.holes, plain.holes);
                EXPECT_EQ(check.firstHoles, plain.firstHoles);
                EXPECT_EQ(check.verified, plain.holes == 0);
            }
}

TEST(WheelVerification, ACancelledCheckGuaranteesNothing) {
    const auto rows = TwoIfSixOnAll59();
    std::vector<Mask> few(rows.begin(), rows.begin() + 3);  // millions of holes
    int asked = 0;
    const Verification check = Verify(few, kAllNumbers, 2, 6, [&] { return ++asked > 2; });
    EXPECT_FALSE(check.complete);
    EXPECT_FALSE(check.verified);
    EXPECT_EQ(check.checked, 0u);
}

}  // namespace
}  // namespace zw::wheel
