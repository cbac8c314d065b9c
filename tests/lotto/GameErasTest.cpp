// The table of the game's history against the real draw history it describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "lotto/Eras.h"
#include "support/SharedData.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

TEST(GameEraTable, SerialDaysAreTheDrawFilesDates) {
    for (const auto& [y, m, d] :
         {std::array{1899, 12, 30}, std::array{1994, 11, 19}, std::array{2000, 2, 29},
          std::array{2015, 10, 10}, std::array{2026, 6, 10}})
        EXPECT_EQ(lotto::SerialDay(y, m, d), DateFromCivil(y, m, d)) << y << "-" << m << "-" << d;
}

TEST(GameEraTable, PricesPrizesAndGamesChangeOnTheirDays) {
    const auto day = [](int y, int m, int d) { return DateFromCivil(y, m, d); };
    EXPECT_EQ(lotto::EraOf(day(2015, 10, 7)).balls, 49);
    EXPECT_EQ(lotto::EraOf(day(2015, 10, 10)).balls, 59);
    EXPECT_EQ(lotto::RowPricePence(day(2013, 10, 2)), 100);
    EXPECT_EQ(lotto::RowPricePence(day(2013, 10, 5)), 200);
    EXPECT_EQ(lotto::PrizesAt(day(2018, 11, 17)), nullptr);
    ASSERT_NE(lotto::PrizesAt(day(2018, 11, 21)), nullptr);
    EXPECT_EQ(lotto::PrizesAt(day(2018, 11, 21))->fixedPrizeGbp[1], 1'000'000);
    EXPECT_EQ(lotto::RoundsPerNight(day(2026, 6, 6)), 1);
    EXPECT_EQ(lotto::RoundsPerNight(day(2026, 6, 10)), 2);
}

TEST(GameEraTable, TheTableFitsTheBundledHistory) {
    const std::string shared = test::SharedDataDir();
    const std::string single = shared + "uk-lotto-draws.csv";
    const std::string two = shared + "uk-lotto-draws-2026-two-rounds.csv";
    ZW_REQUIRE_SHARED_DATA(std::filesystem::exists(single) && std::filesystem::exists(two), shared);
    std::vector<TZiehung> history;
    MergeNewDates(history, ReadDrawCsvFile(single));
    MergeNewDates(history, ReadDrawCsvFile(two));

    // Each game's first and last draw are stored draws, and every draw fits the game of its day.
    std::map<double, int> roundsOfNight;
    for (const TZiehung& z : history) {
        const lotto::GameEra& era = lotto::EraOf(z.Datum);
        EXPECT_GE(z.Datum, era.firstDraw) << FormatDate(z.Datum);
        if (era.lastDraw) {
            EXPECT_LE(z.Datum, *era.lastDraw) << FormatDate(z.Datum);
        }
        const std::vector<int> numbers(z.Zahlen.begin(), z.Zahlen.begin() + 7);
        EXPECT_TRUE(lotto::FitsEra(z.Datum, numbers)) << FormatDate(z.Datum);
        ++roundsOfNight[z.Datum];
    }
    for (const lotto::GameEra& era : lotto::kGameEras) {
        EXPECT_TRUE(roundsOfNight.count(era.firstDraw)) << era.name;
        if (era.lastDraw) {
            EXPECT_TRUE(roundsOfNight.count(*era.lastDraw)) << era.name;
        }
    }
    for (const auto& [date, rounds] : roundsOfNight)
        EXPECT_LE(rounds, lotto::RoundsPerNight(date)) << FormatDate(date);
    EXPECT_EQ(roundsOfNight.at(lotto::kFirstTwoRoundNight), 2);

    // The first 59-ball draw holds numbers above 49; the last 49-ball one cannot.
    const auto first59 = std::find_if(history.begin(), history.end(), [](const TZiehung& z) {
        return z.Datum == lotto::kGameEras[1].firstDraw;
    });
    ASSERT_NE(first59, history.end());
    const std::array<std::uint8_t, 7> expected = {32, 2, 53, 16, 54, 3, 8};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first59->Zahlen.begin()));
}

}  // namespace
}  // namespace zw
