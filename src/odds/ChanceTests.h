#pragma once
// Tests of chance on a draw history: do the counts, gaps and "overdue" numbers look like what a
// fair machine gives?
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace zw::odds {

using DrawnNumbers = std::array<int, 6>;  // the six main numbers of one draw

struct NumberGap {
    int number = 0;
    int absent = 0;     // draws since it last came (all of them when it never came)
    double chance = 0;  // the chance that a number stays away that long: (1 - 6/balls)^absent
};

enum class Verdict {
    TooFewDraws,    // fewer than 50 draws: expected counts under 5
    LooksRandom,    // no test below 5 %
    ChanceFinding,  // one test below 5 %, no more than chance among several tests gives
    NotRandom,      // the counts below 5 % even divided among the tests run
};

inline constexpr int kMostBalls = 59;

struct RandomnessReport {
    int balls = kMostBalls;  // the game's numbers are 1..balls
    int draws = 0;
    std::array<int, kMostBalls> counts{};  // counts[n - 1]: how often n came; 0 past `balls`
    double expected = 0;                   // 6 * draws / balls
    // sum (O - E)^2 / E times (balls - 1)/(balls - 6): six different balls a draw make the plain
    // sum ((balls - 6)/(balls - 1)) chi-square(balls - 1) distributed
    double chiSquare = 0;
    int degreesOfFreedom = kMostBalls - 1;
    double pValue = 1;
    std::vector<NumberGap> gaps;  // every number, the longest absent first
    // The chance that some of the numbers is away as long as the longest gap.
    double longestGapChance = 1;
    int overdue20 = 0;             // numbers away for 20 draws or more
    double overdue20Expected = 0;  // balls * (1 - 6/balls)^20 once there are 20 draws
    int testsRun = 3;
    Verdict verdict = Verdict::TooFewDraws;
};

// `draws` oldest first, all of one game of `balls` numbers (6 from 49 and 6 from 59 are different
// games: a history that mixes them is not a fair draw of either). Draws with a number outside
// 1..balls are not counted.
RandomnessReport TestRandomness(std::span<const DrawnNumbers> draws, int balls = kMostBalls);

// The p-value of a chi-square statistic (upper tail).
double ChiSquarePValue(double statistic, int degreesOfFreedom);

// A stable name of each verdict, for programs that read the command line's JSON.
std::string_view VerdictKey(Verdict verdict);

// The draws a test needs at least: fewer expect fewer than five of each number.
inline constexpr int kMinimumDraws = 50;

}  // namespace zw::odds
