/*
 * Tests a draw history against a fair machine: the count of each number feeds a chi-square test,
 * the draws since each number last came give gap chances, and both decide the verdict.
 */
#include "odds/ChanceTests.h"

#include <algorithm>
#include <cmath>

#include <boost/math/special_functions/gamma.hpp>

namespace zw::odds {

namespace {

// The 5 % level; divided by testsRun it gives the stricter bound for NotRandom, 0.05/3 ≈ 0.0167.
constexpr double kLevel = 0.05;

}  // namespace

double ChiSquarePValue(double statistic, int degreesOfFreedom) {
    if (statistic <= 0)
        return 1;
    // The chi-square upper tail is the regularised upper incomplete gamma Q(k/2, x/2).
    return boost::math::gamma_q(degreesOfFreedom / 2.0, statistic / 2.0);
}

RandomnessReport TestRandomness(std::span<const DrawnNumbers> draws, int balls) {
    RandomnessReport report;
    // At least 7 balls keep balls - 6 above zero in stayAway and in the chi-square factor.
    balls = std::clamp(balls, 7, kMostBalls);
    report.balls = balls;
    report.degreesOfFreedom = balls - 1;
    // a number is not among the six of one draw
    const double stayAway = static_cast<double>(balls - 6) / balls;
    std::array<int, kMostBalls> lastSeen{};
    lastSeen.fill(-1);
    for (const DrawnNumbers& draw : draws) {
        if (std::any_of(draw.begin(), draw.end(), [balls](int n) { return n < 1 || n > balls; }))
            continue;
        for (const int n : draw) {
            ++report.counts[n - 1];
            // lastSeen holds the index of the last counted draw with this number; -1 means never.
            lastSeen[n - 1] = report.draws;
        }
        ++report.draws;
    }
    const int n = report.draws;
    report.expected = 6.0 * n / balls;
    if (n > 0) {
        double sum = 0;
        for (int number = 1; number <= balls; ++number) {
            const double deviation = report.counts[number - 1] - report.expected;
            sum += deviation * deviation / report.expected;
        }
        // With 59 balls the plain sum is scaled by 58/53.
        report.chiSquare = sum * (balls - 1) / (balls - 6);
        report.pValue = ChiSquarePValue(report.chiSquare, report.degreesOfFreedom);
    }
    for (int number = 1; number <= balls; ++number) {
        // Last seen in the newest draw gives 0; never seen gives n. With 59 balls a gap of 20 has
        // the chance (53/59)^20.
        const int absent = n - 1 - lastSeen[number - 1];
        report.gaps.push_back({number, absent, std::pow(stayAway, absent)});
        if (absent >= 20)
            ++report.overdue20;
    }
    // Stable, so equal gaps stay in ascending number order.
    std::stable_sort(report.gaps.begin(), report.gaps.end(),
                     [](const NumberGap& a, const NumberGap& b) { return a.absent > b.absent; });
    // Treating the numbers as independent: close enough for a warning threshold.
    report.longestGapChance = 1 - std::pow(1 - report.gaps.front().chance, balls);
    report.overdue20Expected = n >= 20 ? balls * std::pow(stayAway, 20) : 0;

    // With no draws pValue stays 1 and only TooFewDraws can follow.
    if (n < kMinimumDraws)
        report.verdict = Verdict::TooFewDraws;
    else if (report.pValue < kLevel / report.testsRun)
        report.verdict = Verdict::NotRandom;
    else if (report.pValue < kLevel || report.longestGapChance < kLevel)
        report.verdict = Verdict::ChanceFinding;
    else
        report.verdict = Verdict::LooksRandom;
    return report;
}

std::string_view VerdictKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::TooFewDraws:
            return "tooFewDraws";
        case Verdict::LooksRandom:
            return "looksRandom";
        case Verdict::ChanceFinding:
            return "chanceFinding";
        case Verdict::NotRandom:
            return "notRandom";
    }
    return {};
}

}  // namespace zw::odds
