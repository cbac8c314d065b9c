// The tests of chance on the draw history: a fair machine passes them at the stated rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "odds/ChanceTests.h"

namespace zw::odds {
namespace {

std::vector<DrawnNumbers> FairHistory(std::mt19937_64& random, int draws) {
    std::vector<DrawnNumbers> history;
    std::array<int, 59> balls;
    std::iota(balls.begin(), balls.end(), 1);
    for (int i = 0; i < draws; ++i) {
        DrawnNumbers draw;
        for (int j = 0; j < 6; ++j) {
            std::uniform_int_distribution<int> pick(j, 58);
            std::swap(balls[j], balls[pick(random)]);
            draw[j] = balls[j];
        }
        history.push_back(draw);
    }
    return history;
}

TEST(ChanceTests, AFairMachineIsRejectedInAboutFivePercentOfHistories) {
    // With the 58/53 correction 5 %; without it about 1.3 %. 600 histories: 30 +- 5.3 expected.
    std::mt19937_64 random(20261213);
    int rejected = 0;
    constexpr int kHistories = 600;
    for (int h = 0; h < kHistories; ++h)
        rejected += TestRandomness(FairHistory(random, 300)).pValue < 0.05 ? 1 : 0;
    EXPECT_GE(rejected, 15);
    EXPECT_LE(rejected, 48);
}

TEST(ChanceTests, AMachineThatFavoursOneNumberIsFound) {
    std::mt19937_64 random(7);
    std::vector<DrawnNumbers> history = FairHistory(random, 1000);
    for (std::size_t i = 0; i < history.size(); i += 4)
        if (std::find(history[i].begin(), history[i].end(), 13) == history[i].end())
            history[i][0] = 13;
    const RandomnessReport report = TestRandomness(history);
    EXPECT_LT(report.pValue, 0.001);
    EXPECT_EQ(report.verdict, Verdict::NotRandom);
}

TEST(ChanceTests, GapsAndOverdueNumbersFollowTheGeometricWait) {
    // Number 59 never comes in 30 draws of 1..6 and 7..12 alternately.
    std::vector<DrawnNumbers> history;
    for (int i = 0; i < 30; ++i)
        history.push_back(i % 2 == 0 ? DrawnNumbers{1, 2, 3, 4, 5, 6}
                                     : DrawnNumbers{7, 8, 9, 10, 11, 12});
    const RandomnessReport report = TestRandomness(history);
    EXPECT_EQ(report.draws, 30);
    EXPECT_EQ(report.counts[0], 15);
    EXPECT_EQ(report.gaps.front().absent, 30);
    EXPECT_NEAR(report.gaps.front().chance, 0.040, 0.001);  // P(absent >= 30) = 4.0 %
    EXPECT_EQ(report.overdue20, 59 - 12);
    EXPECT_NEAR(report.overdue20Expected, 6.9, 0.05);
    EXPECT_EQ(report.verdict, Verdict::TooFewDraws);
    EXPECT_NEAR(ChiSquarePValue(58, 58), 0.4753, 0.0005);
}

TEST(ChanceTests, KnownAnswersForEachGame) {
    // 200 draws from a fixed linear congruential sequence; chi-square and p computed independently
    // (a plain sum and the regularised upper incomplete gamma function of another library).
    struct Case {
        int balls;
        double chiSquare, pValue;
    };
    for (const Case c : {Case{59, 58.82075471698116, 0.4452287877622545},
                         Case{49, 45.866046511627914, 0.5607010811155995}}) {
        std::uint64_t x = 1;
        std::vector<DrawnNumbers> history;
        for (int i = 0; i < 200; ++i) {
            DrawnNumbers draw{};
            for (int k = 0; k < 6;) {
                x = (x * 1103515245 + 12345) % (1ull << 31);
                const int value =
                    static_cast<int>((x >> 16) % static_cast<std::uint64_t>(c.balls)) + 1;
                if (std::find(draw.begin(), draw.begin() + k, value) == draw.begin() + k)
                    draw[static_cast<std::size_t>(k++)] = value;
            }
            history.push_back(draw);
        }
        const RandomnessReport report = TestRandomness(history, c.balls);
        EXPECT_EQ(report.draws, 200);
        EXPECT_EQ(report.degreesOfFreedom, c.balls - 1);
        EXPECT_NEAR(report.chiSquare, c.chiSquare, 1e-9) << c.balls;
        EXPECT_NEAR(report.pValue, c.pValue, 1e-9) << c.balls;
        EXPECT_EQ(report.gaps.size(), static_cast<std::size_t>(c.balls));
    }
}

}  // namespace
}  // namespace zw::odds
