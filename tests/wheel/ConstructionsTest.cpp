#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "wheel/Constructions.h"
#include "wheel/CoverSearch.h"
#include "wheel/Verification.h"

namespace zw::wheel {
namespace {

TEST(SteinerSystem26, HoldsEveryTripleExactlyOnce) {
    const std::vector<Mask> rows = SteinerSystem26();
    ASSERT_EQ(rows.size(), 130u);
    std::map<Mask, int> triples;
    for (Mask row : rows) {
        EXPECT_EQ(Count(row), 6);
        EXPECT_EQ(row >> 26, 0u);
        ForEachSubset(row, 3, [&](Mask triple) { ++triples[triple]; });
    }
    EXPECT_EQ(triples.size(), Binomial(26, 3));  // every triple, 130 · 20 = 2600 of them once
}

// Each class splits the 15 numbers into five triples, and every pair lies in one triple only.
TEST(KirkmanSystem, ItsClassesSplitTheNumbersAndHoldEveryPairOnce) {
    std::map<Mask, int> pairs;
    for (const auto& parallelClass : KirkmanClasses15()) {
        Mask covered = 0;
        for (const auto& triple : parallelClass) {
            const Mask set = MaskOf({triple[0], triple[1], triple[2]});
            ASSERT_EQ(Count(set), 3);
            EXPECT_EQ(covered & set, 0u);
            covered |= set;
            ForEachSubset(set, 2, [&](Mask pair) { ++pairs[pair]; });
        }
        EXPECT_EQ(covered, (Mask{1} << 15) - 1);
    }
    EXPECT_EQ(pairs.size(), Binomial(15, 2));
    for (const auto& [pair, times] : pairs)
        EXPECT_EQ(times, 1) << NumbersText(pair);
}

// The product holds every triple with numbers on both sides; coverings of the triples of each
// side complete it to a covering of all triples of 30 numbers.
TEST(KirkmanSystem, TheProductCoversEveryTripleAcrossTheTwoSides) {
    const std::vector<Mask> product = KirkmanProduct30();
    ASSERT_EQ(product.size(), 175u);
    const Mask left = (Mask{1} << 15) - 1;
    std::map<Mask, bool> covered;
    for (Mask row : product) {
        EXPECT_EQ(Count(row), 6);
        EXPECT_EQ(Count(row & left), 3);
        ForEachSubset(row, 3, [&](Mask triple) { covered[triple] = true; });
    }
    std::uint64_t across = 0;
    ForEachSubset((Mask{1} << 30) - 1, 3, [&](Mask triple) {
        if ((triple & left) != 0 && (triple & ~left) != 0) {
            ++across;
            EXPECT_TRUE(covered.count(triple)) << NumbersText(triple);
        }
    });
    EXPECT_EQ(across, Binomial(30, 3) - 2 * Binomial(15, 3));

    std::vector<Mask> rows = product;
    Random random(1);
    for (Mask row : GreedyWheel({15, 6, 3, 3}, random)) {
        rows.push_back(row);
        rows.push_back(row << 15);
    }
    EXPECT_TRUE(Verify(rows, (Mask{1} << 30) - 1, 3, 3).verified);
}

// With no work to spend the search gives its smallest start: for C(30,6,3) the Kirkman product
// completed greedily (254 rows, within 13 % of the record 225), where the best start before, the
// Steiner system S(3,6,26) kept whole, gave 291.
TEST(KirkmanSystem, IsTheStartOfTheCoveringOfThirty) {
    const SearchSpace space{30, 6, 3, 3};
    SearchLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
    limits.seconds = 0;
    Random random(1);
    const SearchResult found = SearchWheel(space, random, limits);
    EXPECT_LE(found.rows.size(), 260u);
    EXPECT_TRUE(Verify(found.rows, (Mask{1} << 30) - 1, 3, 3).verified);
    for (Mask row : found.rows)
        EXPECT_EQ(Count(row), 6);
}

}  // namespace
}  // namespace zw::wheel
