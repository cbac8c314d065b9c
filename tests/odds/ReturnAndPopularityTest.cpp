// What rows are worth, and which rows many others play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "odds/ExpectedReturn.h"
#include "odds/Popularity.h"
#include "odds/PrizeTable.h"
#include "wheel/Constructions.h"

namespace zw::odds {
namespace {

TEST(ExpectedReturn, TheFixedPrizesReturnAQuarterOfTheStake) {
    EXPECT_NEAR(CashValuePerRow(), 0.5215, 0.00005);
    const std::vector<double> rows(12, 1.0);
    const ReturnFigures figures = ExpectedReturn(rows, std::nullopt);
    EXPECT_DOUBLE_EQ(figures.costGbp, 24.0);
    // the Lucky Dip is worth what a row is worth, which is the expected return of one row
    EXPECT_NEAR(figures.luckyDipValueGbp, 0.5215 / (1 - 4'392'375.0 / kDraws), 0.0001);
    EXPECT_NEAR(figures.expectedReturnGbp, 12 * figures.luckyDipValueGbp, 1e-9);
    EXPECT_FALSE(figures.jackpotShareGbp);
}

TEST(ExpectedReturn, AJackpotNearFiftyEightMillionBreaksEvenWhenNobodyShares) {
    const std::vector<double> row(1, 1.0);
    const ReturnFigures figures = ExpectedReturn(row, Jackpot{58e6, 1});
    EXPECT_NEAR(figures.expectedReturnGbp, 2.0, 0.05);
    EXPECT_NEAR(*figures.jackpotShareGbp, 58e6 / kDraws, 0.01);
}

TEST(ExpectedReturn, SharingLowersTheJackpotMoreForPopularRows) {
    const Jackpot jackpot{10e6, 30'000'000};
    const double average = JackpotSharePerRow(jackpot, 1);
    const double popular = JackpotSharePerRow(jackpot, 27);
    const double lambda = 30e6 / kDraws;
    EXPECT_NEAR(average, 10e6 / kDraws * (1 - std::exp(-lambda)) / lambda, 1e-9);
    EXPECT_LT(popular, average / 10);
}

TEST(Popularity, NamesThePatternsManyPlay) {
    struct Case {
        std::array<int, 6> row;
        std::vector<PopularReason> reasons;
    };
    const std::vector<Case> cases = {
        {{3, 11, 19, 29, 41, 58}, {}},
        {{2, 9, 14, 22, 28, 31}, {PopularReason::Birthdays}},
        {{1, 2, 3, 4, 5, 6},
         {PopularReason::Birthdays, PopularReason::EvenSteps, PopularReason::FamousRow,
          PopularReason::PublishedWheel}},
        {{8, 16, 24, 32, 40, 48}, {PopularReason::EvenSteps}},
        {{9, 18, 27, 36, 45, 54}, {PopularReason::EvenSteps}},
        {{31, 32, 33, 34, 35, 36}, {PopularReason::EvenSteps}},  // a line of the slip
        {{7, 13, 19, 25, 31, 37},                                // a diagonal of the slip
         {PopularReason::EvenSteps, PopularReason::FamousRow}},
        {{32, 33, 34, 35, 38, 39}, {PopularReason::PublishedWheel}},
        {{18, 19, 20, 21, 24, 25}, {PopularReason::Birthdays, PopularReason::PublishedWheel}},
        {{7, 17, 23, 32, 38, 42}, {PopularReason::FamousRow}},
        {{4, 8, 15, 16, 23, 42}, {PopularReason::FamousRow}},
        {{5, 12, 33, 40, 47, 59}, {PopularReason::LastDrawRepeated}},
    };
    const RowMask lastDraw = lotto::MaskOf(std::array<int, 6>{5, 12, 33, 40, 47, 59});
    for (const Case& c : cases) {
        const PopularityNote note = Popularity(lotto::MaskOf(c.row), lastDraw);
        EXPECT_EQ(note.reasons, c.reasons) << lotto::NumbersText(lotto::MaskOf(c.row), "-");
        EXPECT_EQ(note.factor > 1, !c.reasons.empty());
    }
    EXPECT_EQ(Popularity(lotto::MaskOf({8, 16, 24, 32, 40, 48}), std::nullopt).step, 8);
    EXPECT_EQ(Popularity(lotto::MaskOf({4, 8, 15, 16, 23, 42}), std::nullopt).famousRow,
              FamousRow::LostNumbers);
}

TEST(Popularity, ThePublishedRowsAreTheWheelsOwn) {
    std::vector<RowMask> wheel = zw::wheel::TwoIfSixOnAll59();
    std::vector<RowMask> published = PublishedTwoIfSixRows();
    std::sort(wheel.begin(), wheel.end());
    std::sort(published.begin(), published.end());
    EXPECT_EQ(published.size(), 27u);
    EXPECT_EQ(published, wheel);
}

}  // namespace
}  // namespace zw::odds
