#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestPaths.h"
#include "wheel/Bounds.h"

namespace zw::wheel {
namespace {

TEST(WheelBounds, SchoenheimAndFurediSzekelyZubor) {
    EXPECT_EQ(SchoenheimBound(20, 6, 3), 64);
    EXPECT_EQ(SchoenheimBound(22, 6, 3), 77);  // met by the Steiner system S(3,6,22)
    EXPECT_EQ(SchoenheimBound(20, 6, 2), 14);
    EXPECT_EQ(FurediSzekelyZuborBound(59, 6, 6), 23);
    EXPECT_EQ(LowerBound(59, 6, 2, 6), 23);
    EXPECT_EQ(LowerBound(12, 6, 3, 3), SchoenheimBound(12, 6, 3));
    EXPECT_EQ(LowerBound(6, 6, 3, 3), 1);
    // Every lower bound stays at or under the published size.
    for (const CoveringRecord& r : CoveringRecords())
        EXPECT_LE(LowerBound(r.v, 6, r.t, r.t), r.size) << r.t << " " << r.v;
}

// For t < p the Turán number of the t-sets a wheel must cover: from T(p,p,t) = 1 by the
// recursion of Katona, Nemetz and Simonovits, far above the count of p-sets a row serves (41,
// 74 and 93 for these three). Every bound stays at or under a published or built size.
TEST(WheelBounds, TuranBoundForTLessThanP) {
    struct Case {
        int n, t, p, bound;
        const char* kind;
    };
    for (const Case c :
         {Case{27, 3, 4, 49, "turan"}, Case{33, 3, 4, 91, "turan"}, Case{59, 3, 6, 148, "turan"},
          Case{49, 3, 6, 84, "turan"}, Case{59, 2, 6, 23, "fueredi-szekely-zubor"},
          Case{20, 3, 3, 64, "schoenheim"}}) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.t) + " if " +
                     std::to_string(c.p));
        const LowerBoundOf bound = BestLowerBound(c.n, 6, c.t, c.p);
        EXPECT_EQ(bound.rows, c.bound);
        EXPECT_STREQ(bound.kind, c.kind);
        if (const auto known = BestKnownSize(c.n, c.t, c.p)) {
            EXPECT_LE(bound.rows, *known);
        }
    }
    // Turán's theorem for pairs: every 6 of 59 numbers meet a pair inside one of five cliques of
    // 12, 12, 12, 12 and 11 numbers, 319 pairs, at most 15 in a row.
    EXPECT_EQ(TuranBound(59, 6, 2, 6), 22);
    // Six numbers: one 4-set, and the three triples of a 4-set of five numbers.
    EXPECT_EQ(TuranBound(4, 6, 3, 4), 1);
}

TEST(WheelBounds, BestKnownSizes) {
    EXPECT_EQ(BestKnownSize(20, 2, 2), 16);
    EXPECT_EQ(BestKnownSize(30, 3, 3), 225);
    EXPECT_EQ(BestKnownSize(20, 4, 4), 382);
    EXPECT_EQ(BestKnownSize(59, 2, 6), 27);
    EXPECT_EQ(BestKnownSize(6, 3, 3), 1);
    EXPECT_EQ(BestKnownSize(59, 3, 6), std::nullopt);
    EXPECT_TRUE(ProvenOptimal(59, 2, 6));
    EXPECT_TRUE(ProvenOptimal(12, 3, 3));
    EXPECT_FALSE(ProvenOptimal(30, 3, 3));
}

TEST(WheelBounds, ConditionProbabilityIsHypergeometric) {
    EXPECT_DOUBLE_EQ(ConditionProbability(59, 6), 1.0);
    EXPECT_DOUBLE_EQ(ConditionProbability(6, 6), 1.0 / 45'057'474);
    // At least 3 of the six drawn among 20 numbers.
    const double favourable = 1140.0 * 9139 + 4845.0 * 741 + 15'504.0 * 39 + 38'760;
    EXPECT_NEAR(ConditionProbability(20, 3), favourable / 45'057'474, 1e-15);
}

// The compiled-in records are the table that ships in data/.
TEST(WheelBounds, RecordsAgreeWithTheShippedTable) {
    std::ifstream file(test::DataDir() + "covering-records-k6.csv");
    ASSERT_TRUE(file) << "data/covering-records-k6.csv";
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "t,v,k,best_known_size,proven_optimal,source");
    std::size_t i = 0;
    const auto& records = CoveringRecords();
    while (std::getline(file, line)) {
        ASSERT_LT(i, records.size());
        std::istringstream in(line);
        std::string t, v, k, size, proven;
        std::getline(in, t, ',');
        std::getline(in, v, ',');
        std::getline(in, k, ',');
        std::getline(in, size, ',');
        std::getline(in, proven, ',');
        EXPECT_EQ(std::stoi(t), records[i].t) << line;
        EXPECT_EQ(std::stoi(v), records[i].v) << line;
        EXPECT_EQ(k, "6");
        EXPECT_EQ(std::stoi(size), records[i].size) << line;
        EXPECT_EQ(proven == "1", records[i].provenOptimal) << line;
        ++i;
    }
    EXPECT_EQ(i, records.size());
}

}  // namespace
}  // namespace zw::wheel
