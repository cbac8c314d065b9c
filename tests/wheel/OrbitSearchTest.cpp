#include <gtest/gtest.h>

#include "wheel/OrbitSearch.h"
#include "wheel/Verification.h"

namespace zw::wheel {
namespace {

TEST(OrbitSearch, RotationsAndTheirOrbits) {
    // Two cycles of five and two fixed numbers.
    const NumberGroup rotation = CyclesWithFixedPoints(12, 5, 2);
    ASSERT_EQ(rotation.order(), 5);
    const std::vector<int>& step = rotation.elements[1];
    EXPECT_EQ(step, (std::vector<int>{1, 2, 3, 4, 0, 6, 7, 8, 9, 5, 10, 11}));
    EXPECT_EQ(Apply(step, MaskOf({0, 4, 5, 10})), MaskOf({1, 0, 6, 10}));
    // A row and its images, each once; a row the rotation keeps is one row.
    EXPECT_EQ(OrbitsOf({MaskOf({0, 1, 5, 6, 10, 11})}, rotation).size(), 5u);
    EXPECT_EQ(OrbitsOf({MaskOf({0, 1, 2, 3, 4, 10})}, rotation).size(), 1u);
    for (const NumberGroup& r : CandidateRotations(30)) {
        EXPECT_GE(r.order(), 5);
        EXPECT_EQ(static_cast<int>(r.elements.front().size()), 30);
    }
}

// Eight base rows under three cycles of six give the proven least covering C(18,6,3) = 48.
TEST(OrbitSearch, FindsTheLeastCoveringOfEighteen) {
    const SearchSpace space{18, 6, 3, 3};
    Random random(1);
    const OrbitWheel found =
        SearchOrbitWheel(space, CyclesWithFixedPoints(18, 6, 3), 8, 2'000'000, random);
    ASSERT_TRUE(found.complete);
    EXPECT_EQ(found.rows.size(), 48u);
    EXPECT_TRUE(Verify(found.rows, (Mask{1} << 18) - 1, 3, 3).verified);
    Random again(1);
    EXPECT_EQ(SearchOrbitWheel(space, CyclesWithFixedPoints(18, 6, 3), 8, 2'000'000, again).rows,
              found.rows);
}

// Too few base rows: the best orbits found, with their holes, and no claim of completeness.
TEST(OrbitSearch, TooFewBaseRowsLeaveHoles) {
    const SearchSpace space{18, 6, 3, 3};
    Random random(1);
    const OrbitWheel found =
        SearchOrbitWheel(space, CyclesWithFixedPoints(18, 6, 3), 5, 20'000, random);
    EXPECT_FALSE(found.complete);
    EXPECT_LE(found.rows.size(), 30u);
    EXPECT_GT(Verify(found.rows, (Mask{1} << 18) - 1, 3, 3).holes, 0u);
}

}  // namespace
}  // namespace zw::wheel
