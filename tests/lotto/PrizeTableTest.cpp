// The prize table against the published prize CSV: the classes, the counts of winning draws and
// today's fixed prizes, both as the odds read them (the table) and as a wheel replayed over past
// draws wins them (by date, from the game's history).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draws/Dates.h"
#include "lotto/Eras.h"
#include "lotto/Prizes.h"
#include "support/SharedData.h"
#include "support/TestPaths.h"
#include "wheel/WheelHistory.h"

namespace zw {
namespace {

struct CsvClass {
    std::string name;
    int mainMatches = 0;
    bool bonusNeeded = false;
    std::uint64_t winningDraws = 0;
    std::string prize;  // pounds, "jackpot" or "lucky-dip"
    std::string validFrom;
};

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

// The CSV's classes in its order; empty when the shared data is missing.
std::vector<CsvClass> PublishedClasses(const std::string& path) {
    std::ifstream csv(path);
    std::vector<CsvClass> classes;
    std::string line;
    if (!std::getline(csv, line))
        return classes;
    EXPECT_EQ(SplitCsv(line)[0], "class");
    while (std::getline(csv, line)) {
        if (line.empty())
            continue;
        const auto f = SplitCsv(line);
        classes.push_back({f[0], std::stoi(f[1]), f[2] == "yes", std::stoull(f[3]), f[4], f[5]});
    }
    return classes;
}

TEST(PrizeTable, AgreesWithThePublishedCsv) {
    const std::string path = test::SharedDataDir() + "uk-lotto-prizes.csv";
    const std::vector<CsvClass> published = PublishedClasses(path);
    ZW_REQUIRE_SHARED_DATA(!published.empty(), path);
    ASSERT_EQ(published.size(), lotto::PrizeTable().size());
    for (std::size_t i = 0; i < published.size(); ++i) {
        const CsvClass& csv = published[i];
        const lotto::PrizeClassInfo& info = lotto::PrizeTable()[i];
        EXPECT_EQ(csv.name, info.name);
        EXPECT_EQ(csv.mainMatches, info.mainMatches) << csv.name;
        EXPECT_EQ(csv.bonusNeeded, info.bonusNeeded) << csv.name;
        EXPECT_EQ(csv.winningDraws, info.winningDrawsPerRow) << csv.name;
        EXPECT_EQ(lotto::ClassOf(csv.mainMatches, csv.bonusNeeded), info.prizeClass) << csv.name;
        if (csv.prize == "jackpot") {
            EXPECT_EQ(info.kind, lotto::PrizeKind::Jackpot);
        } else if (csv.prize == "lucky-dip") {
            EXPECT_EQ(info.kind, lotto::PrizeKind::LuckyDip);
        } else {
            EXPECT_EQ(info.kind, lotto::PrizeKind::Cash) << csv.name;
            EXPECT_EQ(info.prizeGbp, std::stoi(csv.prize)) << csv.name;
        }
    }
}

// One row replayed over one draw of the day the CSV's prizes start, made to win each class in
// turn: the replay pays the CSV's fixed prize, a Lucky Dip for class 2 and nothing for the jackpot.
TEST(PrizeTable, AWheelReplayedOverPastDrawsWinsThePublishedPrizes) {
    const std::string path = test::SharedDataDir() + "uk-lotto-prizes.csv";
    const std::vector<CsvClass> published = PublishedClasses(path);
    ZW_REQUIRE_SHARED_DATA(!published.empty(), path);
    const wheel::Mask row = wheel::MaskOf({1, 2, 3, 4, 5, 6});
    for (std::size_t i = 0; i < published.size(); ++i) {
        const CsvClass& csv = published[i];
        if (csv.prize == "jackpot")
            continue;  // shared, never fixed: the replay never prices it
        int y = 0, m = 0, d = 0;
        ASSERT_EQ(std::sscanf(csv.validFrom.c_str(), "%d-%d-%d", &y, &m, &d), 3) << csv.validFrom;
        // The draw holds `mainMatches` of the row's numbers; the bonus ball is the row's 6 when
        // the class needs it.
        wheel::Mask drawn = 0;
        for (int n = 1; n <= csv.mainMatches; ++n)
            drawn |= wheel::Bit(n);
        for (int n = 40; wheel::Count(drawn) < 6; ++n)
            drawn |= wheel::Bit(n);
        const int bonus = csv.bonusNeeded ? 6 : 59;
        const wheel::WheelReplay replay =
            wheel::ReplayWheel({row}, {{drawn, bonus, DateFromCivil(y, m, d)}});
        EXPECT_EQ(replay.pricedDraws, 1) << csv.name;
        EXPECT_EQ(replay.pricedWins[i], 1) << csv.name;
        if (csv.prize == "lucky-dip") {
            EXPECT_EQ(replay.prizeGbp, 0) << csv.name;
            EXPECT_EQ(replay.luckyDips, 1) << csv.name;
        } else {
            EXPECT_EQ(replay.prizeGbp, std::stoll(csv.prize)) << csv.name;
            EXPECT_EQ(replay.luckyDips, 0) << csv.name;
        }
    }
}

}  // namespace
}  // namespace zw
