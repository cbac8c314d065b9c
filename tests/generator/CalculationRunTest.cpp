#include <gtest/gtest.h>

#include <numeric>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "generator/CalculationRun.h"
#include "generator/PoolReview.h"
#include "support/FakePlatform.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

// Forty made-up draws on Wednesdays and Saturdays from 4 June 2025, inside the default date
// window and before the fake platform's today (9 December 2025).
std::vector<TZiehung> History() {
    return test::SyntheticDraws(40, DateFromCivil(2025, 6, 4), 4711);
}

using Fields = std::vector<std::string>;

struct CalculationRun : ::testing::Test {
    test::TestHome home;
    test::FakePlatform platform;
    std::unique_ptr<MainForm> main;
    std::vector<ModalResult> reviewResults;  // what the pool review is closed with, in order
    int reviews = 0;

    CalculationRun() {
        home.writeDraws(History());
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        StartupOptions startup;
        startup.runUpdate = false;
        main->FormShow({}, startup);
        main->Form6.showModal = [this](TForm6&) {
            const std::size_t i = static_cast<std::size_t>(reviews++);
            return i < reviewResults.size() ? reviewResults[i] : ModalResult::Ok;
        };
    }

    TForm1& form() { return main->form; }
    const TippRow& layout(int r) { return kTippSchein[static_cast<std::size_t>(r - 1)]; }
    Fields row(int r) {
        Fields texts;
        for (int field : layout(r).fields)
            texts.push_back(form().Edit(field).text);
        return texts;
    }
    std::vector<int> numbers(int r) {
        std::vector<int> values;
        for (const std::string& text : row(r))
            values.push_back(std::stoi(text));
        return values;
    }
    bool empty(int r) { return row(r) == Fields(6, ""); }
    void write(int r, const Fields& texts) {
        for (std::size_t i = 0; i < 6; ++i)
            form().SetTipField(layout(r).fields[i], texts[i]);
    }
    void lock(int r) { form().Label(layout(r).rowLabel).fontColour = kClRed; }
    void calculate() { main->Click("BitBtn4"); }
    // Six primes hold at most one even number: no candidate can pass.
    void makeImpossible() {
        form().CheckBox(22).checked = true;
        form().SetPosition(10, 6);
        form().CheckBox(25).checked = true;
        form().SetPosition(15, 2);
    }
    const std::string& status() { return form().StatusBar1[1]; }
};

TEST_F(CalculationRun, DefaultOptionsFillTwelveSortedRowsWithTheirSums) {
    form().RandSeed = 12345;
    calculate();
    EXPECT_EQ(status(), "Tipps wurden neu berechnet");
    for (int r = 1; r <= 12; ++r) {
        const std::vector<int> n = numbers(r);
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end())) << r;
        EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end()) << r;
        EXPECT_EQ(form().Label(layout(r).sumLabel).caption,
                  std::to_string(std::accumulate(n.begin(), n.end(), 0)))
            << r;
        EXPECT_FALSE(form().Label(layout(r).hitsLabel).caption.empty()) << r;  // checked again
        // The default maximum overlap: some earlier row shares at most two numbers.
        int fewestShared = 6;
        for (int before = 1; before < r; ++before) {
            int shared = 0;
            for (int a : numbers(before))
                shared += std::count(n.begin(), n.end(), a);
            fewestShared = std::min(fewestShared, shared);
        }
        if (r > 1) {
            EXPECT_LE(fewestShared, 2) << r;
        }
    }
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
    EXPECT_TRUE(form().sortieren);
    EXPECT_FALSE(form().Berechnunglaeuft);
    EXPECT_EQ(form().ActivePage, "TabSheet1");
    EXPECT_EQ(platform.busyCursor.back(), false);
    EXPECT_GE(platform.eventsProcessed, 12);
}

TEST_F(CalculationRun, TheChartShowsTheLastPoolStatisticAfterTheRun) {
    calculate();
    const TChart& chart = form().Chart1;
    EXPECT_TRUE(chart.Series2.Active);
    EXPECT_EQ(chart.Series2.Count(), 59u);  // the history tests on the way cleared it
    EXPECT_EQ(chart.Statistic, "Button5Click");
    EXPECT_EQ(chart.BottomAxisTitle.rfind("Welche Zahl ist überfällig", 0), 0u);
}

TEST_F(CalculationRun, TheSameLuckyNumberGivesTheSameRows) {
    std::vector<Fields> first, second;
    platform.inputAnswers.push_back("777");
    main->Click("SpeedButton13");
    calculate();
    for (int r = 1; r <= 12; ++r)
        first.push_back(row(r));
    platform.inputAnswers.push_back("777");
    main->Click("SpeedButton13");
    main->Click("Berechnen1");
    for (int r = 1; r <= 12; ++r)
        second.push_back(row(r));
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], Fields(6, ""));
}

TEST_F(CalculationRun, OnlyTheRequestedRowsAreCalculatedAndLockedRowsStay) {
    form().SetPosition(8, 3);
    write(7, {"3", "1", "2", "9", "8", "7"});
    lock(7);
    calculate();
    for (int r : {1, 2, 3})
        EXPECT_FALSE(empty(r)) << r;
    for (int r : {4, 5, 6, 8, 9, 10, 11, 12})
        EXPECT_TRUE(empty(r)) << r;
    EXPECT_EQ(row(7), (Fields{"1", "2", "3", "7", "8", "9"}));  // the end's check sorts it
    EXPECT_EQ(status(), "Tipps wurden neu berechnet");

    write(2, {"10", "20", "30", "40", "50", "59"});
    lock(2);
    calculate();
    EXPECT_FALSE(empty(1));
    EXPECT_EQ(row(2), (Fields{"10", "20", "30", "40", "50", "59"}));
    EXPECT_FALSE(empty(3));
    EXPECT_TRUE(empty(4));  // rows 1 to 3 are the request, the locked row 2 among them
}

TEST_F(CalculationRun, ALockedRowTakesPartInTheOverlapRulesOfTheRowsAfterIt) {
    form().CheckBox(27).checked = true;
    form().SetPosition(3, 2);
    const std::vector<int> locked = {5, 11, 17, 23, 29, 35};
    write(2, {"5", "11", "17", "23", "29", "35"});
    lock(2);
    form().RandSeed = 99;
    calculate();
    for (int r = 3; r <= 12; ++r) {
        int shared = 0;
        for (int n : numbers(r))
            shared += std::count(locked.begin(), locked.end(), n);
        EXPECT_LE(shared, 2) << r;
    }
}

TEST_F(CalculationRun, AnImpossibleRuleSetLeavesRowsEmptyAndRestoresThePairRule) {
    makeImpossible();
    form().SetPosition(7, 1);
    form().CheckBox(8).checked = true;
    bool pairRuleDropped = false;
    platform.onProcessEvents = [&] { pairRuleDropped = pairRuleDropped || !form().Checked(8); };
    calculate();
    for (int r = 1; r <= 12; ++r)
        EXPECT_TRUE(empty(r)) << r;
    EXPECT_EQ(form().Label(layout(1).sumLabel).caption, "");  // the end's check empties it
    EXPECT_EQ(status(), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_TRUE(pairRuleDropped);
    EXPECT_TRUE(form().Checked(8));
    EXPECT_EQ(platform.eventsProcessed, 1000);
}

TEST_F(CalculationRun, RelaxedLimitsShowDuringTheRunAndAreRestoredAfterIt) {
    write(1, {"1", "2", "3", "4", "5", "6"});
    write(2, {"7", "8", "9", "10", "11", "12"});
    lock(1);
    lock(2);
    makeImpossible();
    form().SetPosition(7, 11);              // LaufMax - 10000 = 1000, LaufMax - 5000 = 6000
    std::vector<std::pair<int, int>> seen;  // (attempt, UpDown5) whenever it changes
    platform.onProcessEvents = [&] {
        const int position = form().Pos(5);
        if (seen.empty() || seen.back().second != position)
            seen.push_back({platform.eventsProcessed, position});
    };
    calculate();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {1001, 2}, {6001, 3}}));
    EXPECT_EQ(form().Pos(5), 1);
    EXPECT_EQ(form().Pos(4), 0);
    EXPECT_EQ(form()["Edit41"].text, "1");
}

TEST_F(CalculationRun, ProgressShowsAttemptsAgainstBudgetAndTheRowBeingDrawn) {
    write(1, {"1", "2", "3", "4", "5", "6"});
    lock(1);
    makeImpossible();
    form().SetPosition(7, 2);
    std::vector<std::array<int, 3>> seen;
    platform.onProcessEvents = [&] {
        const TForm1::RunProgress& p = form().CalculationProgress;
        if (platform.eventsProcessed == 1 || platform.eventsProcessed == 500)
            seen.push_back({p.attempts, p.budget, p.row});
    };
    calculate();
    // The run's first attempt is for row 2 (row 1 is locked); an impossible rule set uses up
    // the whole budget there.
    EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{0, 2000, 0}, {499, 2000, 2}}));
    EXPECT_EQ(form().CalculationProgress.attempts, 2000);
}

TEST_F(CalculationRun, ASecondClickStopsTheRun) {
    makeImpossible();
    platform.onProcessEvents = [&] {
        if (platform.eventsProcessed == 50) {
            EXPECT_EQ(form()["BitBtn4"].caption, "Stoppen");
            EXPECT_TRUE(form().Berechnunglaeuft);
            main->Click("BitBtn4");
            EXPECT_EQ(form()["BitBtn4"].caption, "");
        }
    };
    calculate();
    EXPECT_EQ(platform.eventsProcessed, 50);
    EXPECT_EQ(status(), "Tipps wurden neu berechnet");
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
    for (int r = 1; r <= 12; ++r)
        EXPECT_TRUE(empty(r)) << r;
}

TEST_F(CalculationRun, OnlyPreferredNumbersWithoutAStatisticEndAtOnce) {
    form().CheckBox(15).checked = true;
    form().CheckBox(14).checked = false;
    form().CheckBox(10).checked = false;
    calculate();
    for (int r = 1; r <= 12; ++r)
        EXPECT_TRUE(empty(r)) << r;
    EXPECT_EQ(status(), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_EQ(platform.eventsProcessed, 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
}

TEST_F(CalculationRun, ALockedRowNotOfSixNumbersEndsTheRunRestoringEverything) {
    write(4, {"1", "2", "", "4", "5", "6"});
    lock(4);
    form().CheckBox(8).checked = true;
    calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "4. Tipp ist gesperrt, enthält aber keine sechs Zahlen.");
    EXPECT_FALSE(empty(3));  // rows before it are written
    EXPECT_TRUE(empty(5));
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
    EXPECT_TRUE(form().sortieren);
    EXPECT_TRUE(form().Checked(8));
    EXPECT_EQ(platform.busyCursor.back(), false);
}

TEST_F(CalculationRun, AbandonedReviewLeavesTheRowsClearedAndDrawsNothing) {
    write(1, {"1", "2", "3", "4", "5", "6"});
    form().CheckBox(20).checked = true;
    reviewResults = {ModalResult::Abort};
    calculate();
    EXPECT_EQ(reviews, 1);
    EXPECT_TRUE(empty(1));
    EXPECT_EQ(platform.eventsProcessed, 0);
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
    EXPECT_TRUE(form().sortieren);
}

TEST_F(CalculationRun, ABadListWeightEndsTheRunWithTheConversionMessage) {
    form().CheckBox(20).checked = true;
    main->Form6.showModal = [](TForm6& dialog) {
        dialog.SetWeight(9, "neun");
        return ModalResult::Retry;
    };
    calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "'neun' ist kein gültiger Integerwert");
    EXPECT_EQ(form()["BitBtn4"].caption, "Tipps &berechnen");
    EXPECT_TRUE(form().sortieren);
}

TEST_F(CalculationRun, ReviewClosedWithRechnenUnchangedGivesCountPlusOneGrouped) {
    NumberPool pool;
    for (int n : {9, 3, 9, 59})
        pool.Append(n);  // cell 0 (the first 9) is not counted
    pool.PoolCount = pool.L = 3;
    main->Form6.showModal = [](TForm6&) { return ModalResult::Retry; };
    ASSERT_TRUE(ReviewPool(form(), main->Form6, pool));
    EXPECT_EQ(pool.PoolCount, 6);
    EXPECT_EQ(std::vector<int>(pool.cells.begin(), pool.cells.begin() + 7),
              (std::vector<int>{0, 3, 3, 9, 9, 59, 59}));
    EXPECT_EQ(main->Form6.Current().Weight(9), "1");
    EXPECT_FALSE(main->Form6.Current().Ticked(10));
}

}  // namespace
}  // namespace zw
