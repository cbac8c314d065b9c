/*
 * Checks BuildPool, which fills a NumberPool from the form's check boxes and up-down positions and
 * from the last draw. Most tests feed it FakeStatistics, whose callbacks write known Series2
 * values, so the expected cells can be worked out by hand. The last test runs the program's own
 * statistics over three written draws. Each build passes a review callback that counts its calls;
 * when that callback returns false, BuildPool returns no pool. Fixture set-up leaves only the
 * boxes a test turns on.
 */
#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "form/Form1Declaration.h"
#include "generator/PoolBuilder.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

// Statistics that fill Series2 with made-up values and note that they ran.
struct FakeStatistics {
    std::vector<std::string> ran;
    PoolStatistics operations;

    // Writes points values at x = 1..points, each otherwise unless values lists its zero-based
    // index, then sets LeftAxis to the lowest and highest y. Seeding both bounds from YValue(0)
    // needs points > 0; every caller here passes at least 57.
    static void Fill(TForm1& form, int points, const std::vector<std::pair<int, double>>& values,
                     double otherwise) {
        TChart& chart = form.Chart1;
        chart.Series2.Clear();
        for (int k = 0; k < points; ++k) {
            double y = otherwise;
            for (const auto& [index, value] : values)
                if (index == k)
                    y = value;
            chart.Series2.AddXY(k + 1, y);
        }
        chart.LeftAxis = {false, 0, 0};
        chart.LeftAxis.Minimum = chart.Series2.YValue(0);
        chart.LeftAxis.Maximum = chart.Series2.YValue(0);
        for (const ChartPoint& p : chart.Series2.Points()) {
            chart.LeftAxis.Minimum = std::min(chart.LeftAxis.Minimum, p.y);
            chart.LeftAxis.Maximum = std::max(chart.LeftAxis.Maximum, p.y);
        }
    }

    // Each callback records its name, so a test can check which statistics ran and in what order.
    FakeStatistics() {
        operations.pairs = [this](TForm1& f) {
            ran.push_back("pairs");
            // Index 9 is x 10 and index 30 is x 31, so the pair blocks read them as the pairs
            // 10-11 and 31-32.
            Fill(f, 58, {{9, 20}, {30, 1}}, 10);  // 10-11 frequent, 31-32 rarest
        };
        operations.triples = [this](TForm1& f) {
            ran.push_back("triples");
            Fill(f, 57, {{0, 8}, {56, 8}, {30, 0}}, 4);  // 1-2-3; 57 is never examined
        };
        operations.quadruples = [this](TForm1& f) {
            ran.push_back("quadruples");
            Fill(f, 59, {{40, 3}}, 0);
        };
        operations.distribution = [this](TForm1& f) {
            ran.push_back("distribution");
            Fill(f, 59, {{4, 200}, {49, 100}}, 150);
        };
        operations.overdue = [this](TForm1& f) {
            ran.push_back("overdue");
            Fill(f, 59, {{21, 40}}, 1);
        };
    }
};

struct PoolBuilding : ::testing::Test {
    test::FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
    FakeStatistics statistics;
    LastDraws last;
    int reviews = 0;
    bool reviewKeeps = true;

    PoolBuilding() {
        // Clearing these boxes leaves a pool that holds only the base set (see the first test), so
        // each test switches on just what it measures.
        for (int box : {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 19, 20, 23, 29, 30})
            form.CheckBox(box).checked = false;
        // Entries 1..6 are the drawn numbers and entry 7 is the bonus number.
        last.Last = {0, 5, 12, 23, 34, 45, 56, 7, 0};
    }
    std::optional<NumberPool> build() {
        // The review lambda counts each call and returns reviewKeeps, which decides whether
        // BuildPool gives back a pool.
        return BuildPool(form, last, statistics.operations, [this](TForm1&, NumberPool&) {
            ++reviews;
            return reviewKeeps;
        });
    }
    // Both ends are inclusive, so Cells(pool, 0, PoolCount) is the whole filled pool.
    static std::vector<int> Cells(const NumberPool& pool, int from, int to) {
        return {pool.cells.begin() + from, pool.cells.begin() + to + 1};
    }
};

TEST_F(PoolBuilding, NothingOnGivesTheBaseSetAndRunsNoStatistic) {
    const auto pool = build();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->PoolCount, 59);
    EXPECT_EQ(pool->cells[0], 1);
    EXPECT_EQ(pool->cells[59], 59);
    EXPECT_TRUE(statistics.ran.empty());
    EXPECT_EQ(reviews, 0);
}

// Several boxes draw on the same statistic, yet each statistic must run once, in a fixed order.
// The cells append block by block, a through l.
TEST_F(PoolBuilding, EachStatisticRunsOnceAndTheBlocksAppendInOrder) {
    for (int box : {1, 11, 6, 12, 7, 13, 2, 14, 10})
        form.CheckBox(box).checked = true;
    form.SetPosition(12, 10);  // frequent numbers
    form.SetPosition(14, 5);   // rarest numbers
    form.SetPosition(13, 5);   // overdue
    form.CheckBox(15).checked = true;
    const auto pool = build();
    ASSERT_TRUE(pool);
    EXPECT_EQ(statistics.ran, (std::vector<std::string>{"pairs", "triples", "quadruples",
                                                        "distribution", "overdue"}));
    const std::vector<int> expected = {
        10, 11,          // a: Round(20 - 5.7) = 14 < Y <= 20
        31, 32,          // b: 0 < Y <= Round(1 + 5.7) = 7
        1,  2,  3,       // c: 6 < Y <= 8 up to the triple at 55 (d: 0 < Y <= 2, none)
        41, 42, 43, 44,  // e: 2 < Y <= 3 (f: 0 < Y <= 1, none)
        5,  5,           // g: 190..200 twice
        5,               // h: 195..200 once
        50, 50,          // i: 100..105 twice
        50,              // j: 100..102 once
        22, 22, 22,      // k and l: 38..40 twice, 39..40 once
    };
    // PoolCount is the index of the last filled cell, one less than the number of cells.
    EXPECT_EQ(pool->PoolCount, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(Cells(*pool, 0, pool->PoolCount), expected);
    EXPECT_EQ(form.ActivePage, "TabSheet5");
    // The status bar and the active page come from the last block that ran.
    EXPECT_EQ(form.StatusBar1[1], "Min: 39  Max: 40  19");
}

// Boxes 11 and 13 are the rarest blocks b and f, so pairs and quadruples run even though their
// frequent boxes are off. Block f adds nothing: the quadruple values are only 0 and 3, and none
// lies in 0 < Y <= 1.
TEST_F(PoolBuilding, RarestBlocksRunTheirStatisticWhenTheFrequentOneIsOff) {
    form.CheckBox(11).checked = true;
    form.CheckBox(13).checked = true;
    form.CheckBox(15).checked = true;
    const auto pool = build();
    EXPECT_EQ(statistics.ran, (std::vector<std::string>{"pairs", "quadruples"}));
    EXPECT_EQ(Cells(*pool, 0, pool->PoolCount), (std::vector<int>{31, 32}));
    EXPECT_EQ(form.StatusBar1[1], "Min: 0 Max: 1  2");  // block f's own spacing
}

TEST_F(PoolBuilding, NeighboursRemovalsAndAnEmptyPool) {
    form.CheckBox(15).checked = true;
    auto pool = build();
    // With only box 15 on, nothing is preferred, so the pool is empty and PoolCount is -1.
    EXPECT_EQ(pool->PoolCount, -1);

    form.CheckBox(19).checked = true;
    form.CheckBox(4).checked = true;
    form.SetPosition(4, 0);
    form.CheckBox(29).checked = true;
    pool = build();
    EXPECT_EQ(form.StatusBar1[1], "Berechnung der  benachbarten Zahlen der letzten Ziehung");
    // Of the 14 neighbours 4, 6, 11, 6 and 8 fall under 13; none is a number of the last draw.
    EXPECT_EQ(pool->CountOf(4, 0, pool->PoolCount), 0);
    EXPECT_EQ(pool->CountOf(13, 0, pool->PoolCount), 4);
    EXPECT_EQ(pool->CountOf(57, 0, pool->PoolCount), 4);
    // (14 - 5) * 4 - 1 = 35: the nine neighbours that are kept appear four times each. The minus
    // one is because PoolCount is the last index.
    EXPECT_EQ(pool->PoolCount, (14 - 5) * 4 - 1);
}

// Box 20 brings in the review. A review that keeps the pool leaves TabSheet1 in view. A review
// that rejects it makes BuildPool return nothing, and each build reviews once.
TEST_F(PoolBuilding, TheReviewDecidesWhetherTheCalculationGoesOn) {
    form.CheckBox(20).checked = true;
    EXPECT_TRUE(build());
    EXPECT_EQ(form.ActivePage, "TabSheet1");
    reviewKeeps = false;
    EXPECT_FALSE(build());
    EXPECT_EQ(reviews, 2);
}

}  // namespace
}  // namespace zw

namespace zw {
namespace {

// The pool read back from the program's own statistics over three draws.
TEST(PoolFromStatistics, FrequentPairsOfTheDrawHistory) {
    // Uses a real MainForm over three draws, picked through the two date pickers, and
    // ProgramPoolStatistics instead of the fake.
    test::TestHome home;
    home.writeDraws(std::vector<test::MadeUpDraw>{{"04.01.2020", {1, 2, 3, 10, 20, 30, 40}},
                                                  {"08.01.2020", {2, 3, 4, 11, 21, 31, 41}},
                                                  {"11.01.2020", {1, 2, 50, 51, 52, 53, 5}}});
    test::FakePlatform platform;
    MainForm main(platform, home.home(), home.settings());
    TForm1& form = main.form;
    form["DateTimePicker2"].date = DateFromCivil(2020, 1, 1);
    form["DateTimePicker1"].date = DateFromCivil(2020, 1, 11);
    for (int box : {2, 5, 10, 14, 23})
        form.CheckBox(box).checked = false;
    form.CheckBox(1).checked = true;   // pairs 1-2 and 2-3 came twice, the most
    form.CheckBox(15).checked = true;  // only the preferred numbers
    LastDraws last;
    last.Last = {0, 1, 2, 50, 51, 52, 53, 5, 0};
    form.SetPosition(4, 1);  // keep the last draw's numbers in the pool
    // An empty review callback is passed here.
    const auto pool = BuildPool(form, last, ProgramPoolStatistics(), {});
    ASSERT_TRUE(pool);
    EXPECT_EQ(std::vector<int>(pool->cells.begin(), pool->cells.begin() + pool->PoolCount + 1),
              (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(form.StatusBar1[1], "Min: 1  Max: 2  0");
    EXPECT_EQ(form.ActivePage, "TabSheet5");

    form.SetPosition(4, 0);  // now the last draw's numbers leave the pool
    // Without 1 and 2, which belong to the last draw, only 3 is left from the pairs 1-2 and 2-3,
    // so PoolCount is 0.
    EXPECT_EQ(BuildPool(form, last, ProgramPoolStatistics(), {})->PoolCount, 0);  // only the 3
}

}  // namespace
}  // namespace zw
