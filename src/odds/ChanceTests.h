#pragma once
// Tests of chance on a draw history: do the counts, gaps and "overdue" numbers look like what a
// fair machine gives?
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zw::odds {

using DrawnNumbers = std::array<int, 6>;  // the six main numbers of one draw

struct NumberGap {
    int number = 0;
    int absent = 0;     // draws since it last came (all of them when it never came)
    double chance = 0;  // the chance that a number stays away that long: (53/59)^absent
};

enum class Verdict {
    TooFewDraws,    // fewer than 50 draws: expected counts under 5
    LooksRandom,    // no test below 5 %
    ChanceFinding,  // one test below 5 %, no more than chance among several tests gives
    NotRandom,      // the counts below 5 % even divided among the tests run
};

struct RandomnessReport {
    int draws = 0;
    std::array<int, 59> counts{};  // counts[n - 1]: how often n came
    double expected = 0;           // 6 * draws / 59
    // sum (O - E)^2 / E times 58/53: six different balls a draw make the plain sum
    // (53/58) chi-square(58) distributed
    double chiSquare = 0;
    int degreesOfFreedom = 58;
    double pValue = 1;
    std::vector<NumberGap> gaps;  // every number, the longest absent first
    // The chance that some of the 59 numbers is away as long as the longest gap.
    double longestGapChance = 1;
    int overdue20 = 0;             // numbers away for 20 draws or more
    double overdue20Expected = 0;  // 59 * (53/59)^20 once there are 20 draws
    int testsRun = 3;
    Verdict verdict = Verdict::TooFewDraws;
};

// `draws` oldest first. Draws with a number outside 1..59 are not counted.
RandomnessReport TestRandomness(std::span<const DrawnNumbers> draws);

// The p-value of a chi-square statistic (upper tail).
double ChiSquarePValue(double statistic, int degreesOfFreedom);

// The verdict sentences in German. The figures: %1 the p-value of the counts, %2 the chance of
// the longest gap, %3 the number of tests, %4 the draws, %5 the draws a test needs.
inline constexpr const char* kVerdictTooFewDraws =
    "Zu wenige Ziehungen für einen Test: %4 im Zeitraum, nötig sind mindestens %5.";
inline constexpr const char* kVerdictLooksRandom =
    "Nichts spricht gegen Zufall: Die Häufigkeiten weichen so ab, wie es in %1 aller fairen "
    "Ziehungsreihen mindestens geschieht, und die längste Lücke ist nicht ungewöhnlich.";
inline constexpr const char* kVerdictChanceFinding =
    "Ein Test fällt auf (Häufigkeiten %1, längste Lücke %2), doch bei %3 Tests geschieht das auch "
    "bei reinem Zufall in etwa jedem siebten Fall: kein Hinweis auf eine gestörte Ziehung.";
inline constexpr const char* kVerdictNotRandom =
    "Die Häufigkeiten weichen deutlich vom Zufall ab (%1, auch bei %3 Tests): Daten prüfen, etwa "
    "auf doppelte oder falsch erfasste Ziehungen.";

// The German sentence of a verdict, with its placeholders.
std::string_view VerdictTemplate(Verdict verdict);

// The verdict as a sentence, with the figures it rests on: `sentence` (a translation of the
// verdict's sentence) or the German one; percentages with the language's decimal separator.
std::string VerdictText(const RandomnessReport& report, std::string_view sentence = {},
                        char decimalSeparator = ',');

}  // namespace zw::odds
