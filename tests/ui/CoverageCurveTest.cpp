// What fewer rows than a complete wheel guarantee: the sizes measured, and the curve built in the
// background beside a wheel of the page "Systeme".
#include <gtest/gtest.h>

#include "ui/CoverageCurve.h"
#include "wheel/WheelBuilder.h"

namespace zw {
namespace {

TEST(CoverageCurve, SizesRunFromTheBoundToTheWheelEvenly) {
    struct Case {
        int bound, wheel, most;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {4, 9, 8, {4, 5, 6, 7, 8, 9}},
        {0, 3, 8, {1, 2, 3}},
        {7, 7, 8, {7}},
        {10, 7, 8, {7}},  // a bound above the wheel: the wheel alone
        {29, 60, 8, {29, 33, 38, 42, 47, 51, 56, 60}},
        {1, 100, 3, {1, 51, 100}},
        {5, 6, 1, {6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurveSizes(c.bound, c.wheel, c.most), c.sizes)
            << c.bound << " " << c.wheel << " " << c.most;
}

TEST(CoverageCurve, MeasuresEverySizeUpToTheWholeShare) {
    wheel::WheelTask task;
    for (int n = 1; n <= 12; ++n)
        task.pool |= wheel::Bit(n);
    task.guarantee = {3, 4};
    wheel::BuildOptions options;
    options.seconds = 0.2;
    const wheel::BuiltWheel built = wheel::BuildWheel(task, options);
    ASSERT_TRUE(built.verification.verified);
    const int wheelRows = static_cast<int>(built.rows.size());
    const int bound = wheel::FactsOf(task).lowerBound;

    CoverageCurve curve;
    curve.Start(task, bound, wheelRows, 7, 0.05);
    curve.Wait();
    const std::vector<CurvePoint> points = curve.Points();
    const std::vector<int> sizes = CurveSizes(bound, wheelRows, kMostCurveSizes);
    ASSERT_EQ(points.size(), sizes.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].rows, sizes[i]);
        EXPECT_GT(points[i].coverage, 0);
        EXPECT_LE(points[i].coverage, 1);
    }
    EXPECT_EQ(points.back().coverage, 1);

    // A new curve drops the old one's points at once.
    curve.Start(task, bound, wheelRows, 8, 0.05);
    curve.Stop();
    EXPECT_TRUE(curve.Points().empty());
    EXPECT_FALSE(curve.Running());
}

}  // namespace
}  // namespace zw
