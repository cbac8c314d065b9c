/*
 * Checks FirstFailedRule, which returns the number of the first rule a candidate row breaks, or 0
 * when the row passes. Rule inputs come from check boxes, up-down positions, the rows settled so
 * far and the last three draws. The history and prime rules are reached through RowRuleCalls,
 * which this fixture supplies so that every call is recorded. Rows use indices 1..6 for the
 * numbers.
 */
#include <gtest/gtest.h>

#include "form/Form1Declaration.h"
#include "generator/RowRules.h"
#include "support/FakePlatform.h"

namespace zw {
namespace {

// Puts the numbers at indices 1 onward and leaves index 0 at zero, matching the 1-based TipRow
// layout.
TipRow Tip(std::initializer_list<int> numbers) {
    TipRow row{};
    int i = 1;
    for (int n : numbers)
        row[static_cast<std::size_t>(i++)] = n;
    return row;
}

int Sum(const TipRow& row) {
    return row[1] + row[2] + row[3] + row[4] + row[5] + row[6];
}

struct HistoryCall {
    std::string test;
    int mitZusatz = 0, gewinner = 0, ziehzahl = 0;
};

struct RowRules : ::testing::Test {
    test::FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
    // Index 0 is never filled: settle pre-increments rowsDone before it writes.
    std::array<TipRow, 13> rows{};
    int rowsDone = 0;
    DrawNumbers last{}, secondLast{}, thirdLast{};
    std::vector<HistoryCall> historyCalls;
    bool historyPasses = true;
    RowRuleCalls calls;

    RowRules() {
        // Only the rules a test switches on.
        for (int box : {3, 4, 5, 8, 9, 18, 22, 23, 24, 25, 26, 27, 28, 34, 35})
            form.CheckBox(box).checked = false;
        form.SetPosition(1, 21);  // the cross sum is always tested: let every row through
        // Records the arguments the rule passes, so a test can check the bonus flag, the winner
        // count and the draw count it forwarded.
        calls.dreierodervierer = [this](TForm1&, const TipRow&, int m, int g, int z) {
            historyCalls.push_back({"dreierodervierer", m, g, z});
            return historyPasses;
        };
        calls.Secheroderfuenfer = [this](TForm1&, const TipRow&) {
            historyCalls.push_back({"Secheroderfuenfer"});
            return historyPasses;
        };
        // Counts the numbers 1..59 that are prime, standing in for the program's prime count.
        calls.primzahlen = [](const TipRow& r) {
            int primes = 0;
            for (int i = 1; i <= 6; ++i)
                for (int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59})
                    primes += r[static_cast<std::size_t>(i)] == p ? 1 : 0;
            return primes;
        };
    }

    // The rows settled so far are the ones the overlap rules compare against.
    void settle(const TipRow& row) { rows[static_cast<std::size_t>(++rowsDone)] = row; }
    int test(const TipRow& row) {
        return FirstFailedRule(form, {row, Sum(row), rows, rowsDone, last, secondLast, thirdLast},
                               calls);
    }
    void on(int box) { form.CheckBox(box).checked = true; }
    void set(int upDown, int position) { form.SetPosition(upDown, position); }
};

// With box 3 alone, a candidate passes if some settled row stays within the maximum of 2: row 2
// shares none, so rule 1 passes. Box 27 makes every settled row count, so row 1's three shared
// numbers break rule 1.
TEST_F(RowRules, OverlapMaximumNeedsOnlyOneSettledRowUnlessEveryRowCounts) {
    on(3);
    set(3, 2);
    settle(Tip({1, 2, 3, 10, 20, 30}));
    settle(Tip({40, 41, 42, 43, 44, 45}));
    const TipRow candidate = Tip({1, 2, 3, 50, 52, 54});  // 3 shared with row 1, 0 with row 2
    EXPECT_EQ(test(candidate), 0);
    on(27);
    EXPECT_EQ(test(candidate), 1);
    form.CheckBox(3).checked = false;  // the bounds of CheckBox27 hold on their own
    EXPECT_EQ(test(candidate), 1);
}

// The candidate shares no number with either settled row, so the minimum of 1 fails. Adding 45
// shares one number with row 2, which is enough until box 27 requires every row.
TEST_F(RowRules, OverlapMinimumAndTheFirstRowWithoutSettledRows) {
    on(24);
    set(9, 1);
    const TipRow candidate = Tip({4, 9, 16, 25, 36, 49});
    EXPECT_EQ(test(candidate), 0);  // nothing settled: rule 1 is skipped
    settle(Tip({1, 2, 3, 10, 20, 30}));
    settle(Tip({40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(test(candidate), 1);
    EXPECT_EQ(test(Tip({4, 9, 16, 25, 36, 45})), 0);  // one shared with row 2 is enough
    on(27);
    EXPECT_EQ(test(Tip({4, 9, 16, 25, 36, 45})), 1);  // none with row 1
    // Gewinn keeps the shared count of the failing row, row 1 here, which shares none.
    EXPECT_EQ(form.Gewinn, 0);                        // the count of the row that failed
}

// Box 8 needs at least one pair of consecutive numbers (rule 2). Box 18 rejects any run of three
// consecutive numbers (rule 3), but two separate pairs pass.
TEST_F(RowRules, PairAndRunsOfThreeAndCrossSum) {
    on(8);
    EXPECT_EQ(test(Tip({5, 17, 23, 38, 44, 51})), 2);
    EXPECT_EQ(test(Tip({5, 6, 23, 38, 44, 51})), 0);
    form.CheckBox(8).checked = false;
    on(18);
    EXPECT_EQ(test(Tip({1, 2, 3, 10, 20, 30})), 3);
    EXPECT_EQ(test(Tip({1, 2, 4, 5, 20, 30})), 0);
    EXPECT_EQ(test(Tip({10, 20, 30, 57, 58, 59})), 3);

    set(1, 50);
    set(2, 250);
    // Positions 1 and 2 are inclusive bounds: 50 and 250 pass, while 49 and 251 break rule 4.
    const std::pair<TipRow, int> sums[] = {{Tip({1, 4, 6, 8, 10, 20}), 4},       // 49
                                           {Tip({1, 4, 6, 8, 10, 21}), 0},       // 50
                                           {Tip({30, 35, 40, 45, 50, 50}), 0},   // 250
                                           {Tip({30, 35, 40, 45, 50, 51}), 4}};  // 251
    for (const auto& [row, rule] : sums)
        EXPECT_EQ(test(row), rule) << Sum(row);
}

TEST_F(RowRules, LastDrawCountsTheBonusOnlyWithCheckBox35) {
    on(4);
    set(4, 1);
    // Index 7 holds the bonus number 12.
    last = {0, 3, 9, 14, 27, 33, 41, 12, 0};
    const TipRow candidate = Tip({9, 12, 20, 30, 40, 50});
    on(35);
    // With box 35 the bonus counts, so 9 and 12 make 2 hits over the limit of 1. Without it, 9
    // alone is within the limit.
    EXPECT_EQ(test(candidate), 5);
    EXPECT_EQ(form.Gewinn, 2);
    form.CheckBox(35).checked = false;
    EXPECT_EQ(test(candidate), 0);
    set(4, 0);  // with 0 the pool holds none of the last draw: not tested here
    on(35);
    EXPECT_EQ(test(Tip({3, 9, 14, 27, 33, 41})), 0);
}

TEST_F(RowRules, SecondAndThirdLastDrawWithTheirOwnLimits) {
    secondLast = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    thirdLast = {0, 10, 20, 30, 40, 50, 59, 8, 0};
    on(5);
    set(5, 1);
    on(23);
    set(11, 2);
    // The second last draw allows 1 shared number, so 1 and 2 break rule 6. The third last draw
    // allows 2: 10, 20 and 30 break rule 7, while 10 and 20 pass.
    EXPECT_EQ(test(Tip({1, 2, 31, 33, 35, 37})), 6);
    EXPECT_EQ(test(Tip({1, 10, 20, 30, 33, 37})), 7);
    EXPECT_EQ(test(Tip({1, 10, 20, 32, 33, 37})), 0);
}

TEST_F(RowRules, EvenAndOddMinimums) {
    on(25);
    set(15, 3);
    // Two even numbers are under the minimum of 3 (rule 8); with 6 in place of 5 there are three.
    EXPECT_EQ(test(Tip({1, 3, 5, 8, 10, 11})), 8);
    EXPECT_EQ(test(Tip({1, 3, 6, 8, 10, 11})), 0);
    on(26);
    set(16, 3);
    // Box 26 asks for three odd numbers: 1 and 11 make two (rule 9), and 1, 3 and 11 make three.
    EXPECT_EQ(test(Tip({1, 4, 6, 8, 10, 11})), 9);
    EXPECT_EQ(test(Tip({1, 3, 6, 8, 10, 11})), 0);
}

TEST_F(RowRules, HistoryRulesRunInOrderWithTheirOptionsOnlyUnderCheckBox28) {
    on(34);
    on(9);
    on(22);
    set(10, 6);
    const TipRow candidate = Tip({4, 9, 16, 25, 36, 49});
    EXPECT_EQ(test(candidate), 0);  // CheckBox28 off: accepted without rules 10 to 13
    EXPECT_TRUE(historyCalls.empty());

    on(28);
    on(35);
    set(17, 3);
    set(18, 10);
    set(20, 4);
    set(21, 100);
    // The history rules 10 to 12 all pass, and the candidate holds no prime, so rule 13 fails. The
    // first history call gets 7 with box 35 (bonus counted) and 6 without, together with positions
    // 17 and 18. The second call gets positions 20 and 21.
    EXPECT_EQ(test(candidate), 13);
    ASSERT_EQ(historyCalls.size(), 3u);
    EXPECT_EQ(historyCalls[0].test, "dreierodervierer");
    EXPECT_EQ(historyCalls[0].mitZusatz, 7);
    EXPECT_EQ(historyCalls[0].gewinner, 3);
    EXPECT_EQ(historyCalls[0].ziehzahl, 10);
    EXPECT_EQ(historyCalls[1].gewinner, 4);
    EXPECT_EQ(historyCalls[1].ziehzahl, 100);
    EXPECT_EQ(historyCalls[2].test, "Secheroderfuenfer");

    historyPasses = false;
    historyCalls.clear();
    // Failing at rule 10 stops the checks there, so only one history call is made.
    EXPECT_EQ(test(candidate), 10);
    EXPECT_EQ(historyCalls.size(), 1u);
    form.CheckBox(35).checked = false;
    historyCalls.clear();
    test(candidate);
    EXPECT_EQ(historyCalls[0].mitZusatz, 6);
}

TEST_F(RowRules, PrimeMinimum) {
    on(28);
    on(22);
    set(10, 2);
    // 53 and 59 are the only primes: two meet a minimum of 2 but not 3.
    EXPECT_EQ(test(Tip({1, 4, 6, 8, 53, 59})), 0);
    set(10, 3);
    EXPECT_EQ(test(Tip({1, 4, 6, 8, 53, 59})), 13);
    set(10, 6);
    EXPECT_EQ(test(Tip({2, 3, 5, 7, 11, 13})), 0);
}

}  // namespace
}  // namespace zw
